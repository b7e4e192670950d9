#pragma once

#include <array>
#include <string>

// Window layers; a higher value draws above a lower one.
enum class UILayer {
  BackgroundLayer = 0,
  DefaultLayer = 10,
  NormalLayer = 20,
  MainLayer = 30,
  MaskLayer = 40,
  PopupLayer = 50,
  RewardLayer = 60,
  PromptLayer = 70,
  LoadingLayer = 80,
};

constexpr std::array<UILayer, 9> kAllLayers = {
    UILayer::BackgroundLayer, UILayer::DefaultLayer, UILayer::NormalLayer,
    UILayer::MainLayer,       UILayer::MaskLayer,    UILayer::PopupLayer,
    UILayer::RewardLayer,     UILayer::PromptLayer,  UILayer::LoadingLayer};

// "BackgroundLayer", "PopupLayer", ...
std::string LayerName(UILayer layer);

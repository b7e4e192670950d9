/*
 * Maps each layer to its name, which UIManager extends with "Parent" to name the layer's object,
 * as in "PopupLayerParent".
 */
#include "core/windows/UILayer.h"

std::string LayerName(UILayer layer) {
  switch (layer) {
    case UILayer::BackgroundLayer:
      return "BackgroundLayer";
    case UILayer::DefaultLayer:
      return "DefaultLayer";
    case UILayer::NormalLayer:
      return "NormalLayer";
    case UILayer::MainLayer:
      return "MainLayer";
    case UILayer::MaskLayer:
      return "MaskLayer";
    case UILayer::PopupLayer:
      return "PopupLayer";
    case UILayer::RewardLayer:
      return "RewardLayer";
    case UILayer::PromptLayer:
      return "PromptLayer";
    case UILayer::LoadingLayer:
      return "LoadingLayer";
  }
  // Reached only by a value that matches no enumerator, such as a cast integer.
  return "UnknownLayer";
}

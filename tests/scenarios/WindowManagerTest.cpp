// The window manager end to end: windows built from templates, layered, queued and reused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/windows/UIManager.h"
#include "core/windows/UIWindowBase.h"
#include "core/windows/WindowClasses.h"
#include "engine/base/Log.h"
#include "support/GameHarness.h"

namespace {

// Shared by all recording windows, because the manager creates them and a test has no other way to
// see the order of events across several. SetUp empties it.
std::vector<std::string> journal;

// Records its lifecycle as "<class>:<event>[:<message>]".
template <class Base>
class Recording : public Base {
 public:
  void OnInit() override { Note("OnInit"); }
  void OnShow(const std::any& msg) override {
    // Gives null when the message is empty or not an int, and the entry is then plain "OnShow". A
    // message of 2 is written as "OnShow:2".
    const int* n = std::any_cast<int>(&msg);
    Note(n ? "OnShow:" + std::to_string(*n) : "OnShow");
  }
  void OnHide() override { Note("OnHide"); }
  void OnReshow() override { Note("OnReshow"); }

 private:
  // The base is a template parameter, so className is found only through this.
  void Note(const std::string& what) { journal.push_back(this->className() + ":" + what); }
};

// Three classes without any code of their own, so that the journal and the stacks can tell the
// windows apart by class name.
class PopupA : public Recording<UIWindowBase> {};
class PopupB : public Recording<UIWindowBase> {};
class PopupC : public Recording<UIWindowBase> {};
class SinglePopup : public Recording<UIWindowBase> {
 public:
  bool IsSingle() const override { return true; }
};
// Built on UIView and not on UIWindowBase. Its template gives it layer 30, which the tests find as
// MainLayer, away from the popups.
class Page : public Recording<UIView> {};

// A popup template: dimmed background, panel, input mask.
std::string PopupTemplate(const std::string& type) {
  // The type goes in twice: as the object's name, which tap paths such as "PopupA/Panel/Ok" begin
  // with, and as the component that makes the object a window of that class. Mask covers the full
  // rect but starts inactive.
  return R"({"name":")" + type + R"(","rect":{"anchorMin":[0,0],"anchorMax":[1,1],"size":[0,0]},
    "components":[{"type":")" +
         type + R"("}],
    "children":[
      {"name":"Bg","rect":{"anchorMin":[0,0],"anchorMax":[1,1],"size":[0,0]},
       "components":[{"type":"Image","color":"#000000b0"}]},
      {"name":"Panel","rect":{"size":[600,400]},"components":[{"type":"Image"}],
       "children":[{"name":"Ok","rect":{"size":[200,100]},
                    "components":[{"type":"Image"},{"type":"Button"}]}]},
      {"name":"Mask","active":false,"rect":{"anchorMin":[0,0],"anchorMax":[1,1],"size":[0,0]},
       "components":[{"type":"Image","color":"#00000000"}]}]})";
}

class WindowManagerTest : public ::testing::Test {
 protected:
  // The classes are registered and the templates written before the harness is built, so the game
  // can find both from its first frame. The journal is emptied first, which leaves each test with
  // its own events.
  void SetUp() override {
    journal.clear();
    WindowClasses::Register<PopupA>();
    WindowClasses::Register<PopupB>();
    WindowClasses::Register<PopupC>();
    WindowClasses::Register<SinglePopup>();
    WindowClasses::Register<Page>();
    for (const char* type : {"PopupA", "PopupB", "PopupC", "SinglePopup"})
      assets.Write(std::string("Prefabs/UIPanelPrefabs/") + type + ".json", PopupTemplate(type));
    assets.Write("Prefabs/UIPanelPrefabs/Page.json",
                 R"({"name":"Page","components":[{"type":"Page","layer":30}]})");
    GameOptions options = GameHarness::Defaults();
    // Adds the temporary folder as a further asset root, so the test templates are found by the
    // usual path.
    options.extra_asset_roots = {assets.path()};
    game = std::make_unique<GameHarness>(options);
    game->Frames(1);
    // The loading window has no part in these cases.
    ui().CloseWindowNow(ui().GetLoadedWindow("UI_Loading"), true);
    game->Frames(1);
  }
  // Ends the game here, while the template folder still exists.
  void TearDown() override { game.reset(); }

  UIManager& ui() { return UIManager::Instance(); }
  // Lists class names from the bottom of the layer to the top. The stacks are a local copy, so
  // asking for a layer that is not in it just gives an empty list.
  std::vector<std::string> Stack(UILayer layer) {
    std::vector<std::string> names;
    auto stacks = ui().LayerStacks();
    for (UIView* v : stacks[layer]) names.push_back(v->className());
    return names;
  }
  std::vector<std::string> Queue() {
    std::vector<std::string> names;
    for (const auto& r : ui().DelayedOpens()) names.push_back(r.type);
    return names;
  }
  // Long enough for every pop animation.
  void Settle() { game->Advance(0.5); }

  // Declared before game, so it would also be destroyed after it.
  TempDir assets;
  std::unique_ptr<GameHarness> game;
};

TEST_F(WindowManagerTest, DelayedPopupsWaitAndShowInRequestOrderWithTheirMessages) {
  // The layer is empty, so even a delayed request is shown at once and returns its window. The two
  // that follow must wait and return null.
  EXPECT_NE(ui().OpenWindow<PopupA>(1, nullptr, true), nullptr);
  EXPECT_EQ(ui().OpenWindow<PopupB>(2, nullptr, true), nullptr);
  EXPECT_EQ(ui().OpenWindow<PopupC>(3, nullptr, true), nullptr);
  EXPECT_EQ(Queue(), (std::vector<std::string>{"PopupB", "PopupC"}));
  Settle();
  // Closing takes the window off the stack at once, but the hide animation still has to run, so
  // the layer is empty until Settle has passed.
  ui().CloseWindow<PopupA>();
  EXPECT_EQ(Stack(UILayer::PopupLayer), std::vector<std::string>{})
      << "the successor waits for the hide animation";
  Settle();
  EXPECT_EQ(Stack(UILayer::PopupLayer), std::vector<std::string>{"PopupB"});
  ui().CloseWindow<PopupB>();
  Settle();
  EXPECT_EQ(Stack(UILayer::PopupLayer), std::vector<std::string>{"PopupC"});
  // The successor is shown as the closing window finishes, just before that one hears OnHide.
  EXPECT_EQ(journal, (std::vector<std::string>{"PopupA:OnInit", "PopupA:OnShow:1", "PopupB:OnInit",
                                               "PopupC:OnInit", "PopupB:OnShow:2", "PopupA:OnHide",
                                               "PopupC:OnShow:3", "PopupB:OnHide"}));
}

TEST_F(WindowManagerTest, UndelayedPopupCoversTheShownOneAndClosingUncoversIt) {
  ui().OpenWindow<PopupA>();
  Settle();
  ui().OpenWindow<PopupB>();
  // Covering makes the lower popup inactive but leaves it on the stack, which is why closing the
  // upper one can bring it back with OnReshow and no second OnShow.
  EXPECT_FALSE(game->IsActive("PopupA")) << "covered";
  EXPECT_EQ(Stack(UILayer::PopupLayer), (std::vector<std::string>{"PopupA", "PopupB"}));
  Settle();
  ui().CloseWindow<PopupB>();
  Settle();
  EXPECT_TRUE(game->IsActive("PopupA"));
  EXPECT_FALSE(game->IsActive("PopupB"));
  EXPECT_EQ(journal,
            (std::vector<std::string>{"PopupA:OnInit", "PopupA:OnShow", "PopupB:OnInit",
                                      "PopupB:OnShow", "PopupA:OnReshow", "PopupB:OnHide"}))
      << "covering does not hide";
}

TEST_F(WindowManagerTest, SingleWindowRefusesASecondOpenOnTopOrQueued) {
  EXPECT_NE(ui().OpenWindow<SinglePopup>(), nullptr);
  EXPECT_EQ(ui().OpenWindow<SinglePopup>(), nullptr) << "already on top";
  Settle();
  ui().CloseWindow<SinglePopup>();
  Settle();
  // An open popup is needed on the layer, or the delayed request below would be shown and not
  // queued.
  ui().OpenWindow<PopupA>(std::any{}, nullptr, true);
  EXPECT_EQ(ui().OpenWindow<SinglePopup>(std::any{}, nullptr, true), nullptr);
  // Both requests return null, the first because it waits and the second because it is refused, so
  // the queue's length is what tells them apart.
  EXPECT_EQ(ui().OpenWindow<SinglePopup>(std::any{}, nullptr, true), nullptr);
  EXPECT_EQ(Queue(), std::vector<std::string>{"SinglePopup"}) << "queued once";
}

TEST_F(WindowManagerTest, DelayedOpenOnAnotherLayerShowsAtOnce) {
  ui().OpenWindow<PopupA>();
  // Delaying depends on the window's own layer: PopupA occupies the popup layer, and Page goes to
  // another one.
  EXPECT_NE(ui().OpenWindow<Page>(std::any{}, nullptr, true), nullptr);
  EXPECT_EQ(Stack(UILayer::MainLayer), std::vector<std::string>{"Page"});
}

TEST_F(WindowManagerTest, InitRunsOncePerInstanceAndAgainAfterDestroy) {
  for (int i = 0; i < 2; ++i) {
    ui().OpenWindow<PopupA>();
    Settle();
    ui().CloseWindow<PopupA>();
    Settle();
  }
  // A plain close keeps the instance loaded, so the second round shows the same one again and adds
  // no OnInit.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "PopupA:OnInit"), 1);
  ui().OpenWindow<PopupA>();
  Settle();
  // The last argument asks for the instance to be destroyed. The next open then has to build a new
  // one, which brings the count to 2.
  ui().CloseWindow(ui().GetLoadedWindow("PopupA"), nullptr, true);
  Settle();
  EXPECT_FALSE(ui().IsLoaded("PopupA"));
  ui().OpenWindow<PopupA>();
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "PopupA:OnInit"), 2);
}

TEST_F(WindowManagerTest, QueuedSuccessorOfTheSameClassStaysVisible) {
  ui().OpenWindow<PopupA>(1, nullptr, true);
  ui().OpenWindow<PopupA>(2, nullptr, true);
  Settle();
  ui().CloseWindow<PopupA>();
  Settle();
  EXPECT_TRUE(game->IsActive("PopupA"));
  // The closing window and its successor are the same instance, so there is no second OnInit. No
  // OnHide appears either, and a late hide would have switched off the window that had just been
  // shown again.
  EXPECT_EQ(journal,
            (std::vector<std::string>{"PopupA:OnInit", "PopupA:OnShow:1", "PopupA:OnShow:2"}));
}

TEST_F(WindowManagerTest, TapsReachTheTopPopupAndFailOverACoveredOne) {
  ui().OpenWindow<PopupA>();
  Settle();
  EXPECT_EQ(game->Tap("PopupA/Panel/Ok"), "PopupA/Panel/Ok");
  std::string error;
  ui().OpenWindow<PopupB>();
  Settle();
  // Goes to the session directly, because the refused tap is the expected result here and is
  // reported through the return value.
  EXPECT_FALSE(game->session().Tap("PopupA/Panel/Ok", error)) << "covered windows are inactive";
}

TEST_F(WindowManagerTest, MissingTemplateAndUnknownNamesAreLogged) {
  // The whole list of errors is compared below, so errors logged during start-up must not be in
  // it.
  engine::Log::ClearKeptLines();
  // The three calls each log one error, and the expected list follows their order.
  EXPECT_EQ(ui().OpenWindow("NoSuchWindow", {}, nullptr, false), nullptr);
  EXPECT_EQ(ui().GetLoadedWindow("NoSuchWindow"), nullptr);
  EXPECT_EQ(ui().FindWindowType("NoSuchWindow"), nullptr);
  std::vector<std::string> errors;
  for (const auto& line : engine::Log::LinesSince(0))
    if (line.level == engine::LogLevel::kError) errors.push_back(line.text);
  EXPECT_EQ(errors,
            (std::vector<std::string>{"加载失败NoSuchWindow", "输入错误没有找到NoSuchWindow",
                                      "未找到类型：NoSuchWindow"}));
}

}  // namespace

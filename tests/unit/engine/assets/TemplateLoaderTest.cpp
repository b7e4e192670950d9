/*
 * Checks how Resources::Instantiate builds a GameObject tree from JSON templates that may embed
 * one another, and what is left when that fails. ReadProbe fills a Probe component from JSON and
 * queues its reference; Probe copies its label and target when Awake runs. Both write to the
 * global probe_log, which the fixture resets before a test, so tests can count lifecycle calls and
 * see whether built objects still live. A good build wakes active components only after fields and
 * references are set; a failed one must return null, wake nothing and leave the parent empty.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/AtlasBaker.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TemplateContext.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

// What the probes saw of their lifecycle, across one test.
struct ProbeLog {
  int awakes = 0;
  int enables = 0;
  int destroys = 0;
  // Weak handles do not keep the objects alive, so one that tests false shows that its object was
  // destroyed.
  std::vector<Weak<GameObject>> built;
};
// Global because the lifecycle methods and the plain function ReadProbe have no access to the
// fixture.
ProbeLog probe_log;

// A component whose reader exercises every kind of field and a reference to another node.
class Probe : public Component {
 public:
  std::string label;
  float weight = 0.f;
  int count = 0;
  Color tint;
  bool flag = false;
  Vec2 offset;
  GameObject* target = nullptr;
  // Set by ReadProbe when the JSON names a target, so a test can tell a reference that failed to
  // arrive from one that was not asked for.
  bool wants_target = false;
  // State seen by Awake: the fields and references must already be in place.
  std::string label_at_awake;
  GameObject* target_at_awake = nullptr;

 protected:
  // Copies the values as they are now; comparing the copies with the fields later shows whether
  // either was filled in after Awake.
  void Awake() override {
    ++probe_log.awakes;
    label_at_awake = label;
    target_at_awake = target;
  }
  void OnEnable() override { ++probe_log.enables; }
  void OnDestroy() override { ++probe_log.destroys; }
};

// Attaches the Probe first and fills it in place. On failure it returns false without undoing
// that, so taking down the half-built object is left to the caller.
bool ReadProbe(GameObject& object, const nlohmann::json& fields, TemplateContext& ctx) {
  auto* probe = object.AddComponent<Probe>();
  // Recorded before any read can fail, so that failed builds can be checked for leftovers too.
  probe_log.built.emplace_back(&object);
  std::string target;
  // The chain stops at the first failing read, so a component with several wrong fields reports
  // only the first. An absent key counts as success and keeps the default.
  if (!ctx.ReadString(fields, "label", probe->label) ||
      !ctx.ReadFloat(fields, "weight", probe->weight) ||
      !ctx.ReadInt(fields, "count", probe->count) || !ctx.ReadColor(fields, "tint", probe->tint) ||
      !ctx.ReadBool(fields, "flag", probe->flag) ||
      !ctx.ReadVec2(fields, "offset", probe->offset) || !ctx.ReadString(fields, "target", target))
    return false;
  // An absent target and an empty one are the same here: no reference is queued. ResolveLater
  // itself would take an empty path as the root.
  if (!target.empty()) {
    probe->wants_target = true;
    // The named node may not exist yet while this one is being read, so the lookup waits. The
    // callback holds a raw Probe pointer, which must stay valid until pending references are
    // resolved.
    ctx.ResolveLater(target, [probe](GameObject* found) { probe->target = found; });
  }
  return true;
}

ComponentRegistry TestComponents() {
  ComponentRegistry registry;
  registry.Register("Probe", ReadProbe);
  // Fails without adding an error of its own, so the loader has to supply the message that the
  // component could not be read.
  registry.Register("Refuser",
                    [](GameObject&, const nlohmann::json&, TemplateContext&) { return false; });
  // Reads a field without checking its type, as a careless reader might.
  registry.Register("Thrower", [](GameObject&, const nlohmann::json& fields, TemplateContext&) {
    // The at call throws when the key is missing, and get throws when the value is not a number.
    // The ReaderThrows case expects the loader to turn such an exception into an ordinary error.
    return fields.at("size").get<int>() > 0;
  });
  return registry;
}

class TemplateLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Probes of the previous test may have been destroyed with its scene after its last check, so
    // the counts start again here.
    probe_log = {};
    Log::SetConsoleEnabled(false);
  }
  void TearDown() override { Log::SetConsoleEnabled(true); }

  // Looks only at the object itself, not its children, and returns null when it has too few
  // probes. On a node that embeds a template, index 0 is the probe from that template and index 1
  // the one the node adds.
  Probe* ProbeOf(GameObject* object, size_t index = 0) {
    auto probes = object->GetComponents<Probe>();
    return index < probes.size() ? probes[index] : nullptr;
  }

  Resources resources_{{TEST_DATA_DIR "/assets"}, TestComponents()};
  Scene scene_;
  // Initialised from scene_, so it must be declared after it.
  GameObject* parent_ = scene_.CreateObject("Parent");
};

TEST_F(TemplateLoaderTest, BuildsTreeWithFieldsAndRect) {
  std::string error;
  GameObject* panel = resources_.Instantiate("Prefabs/Good/Panel", parent_, &error);
  // A fatal check, because the lines below dereference panel; the error text explains why the
  // build failed.
  ASSERT_NE(panel, nullptr) << error;
  EXPECT_EQ(panel->parent(), parent_);
  EXPECT_EQ(panel->name(), "Panel");
  EXPECT_EQ(panel->tag(), "panel");
  EXPECT_EQ(panel->transform().anchorMax(), Vec2(1, 1));
  EXPECT_EQ(panel->transform().sizeDelta(), Vec2(0, 0));

  GameObject* title = panel->Find("Title");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->transform().anchoredPosition(), Vec2(0, 300));
  EXPECT_EQ(title->transform().pivot(), Vec2(0.5f, 1));
  EXPECT_EQ(title->transform().anchorMin(), Vec2(0.5f, 0.5f));  // default kept
  Probe* probe = ProbeOf(title);
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(probe->label, "title");
  EXPECT_FLOAT_EQ(probe->weight, 1.5f);
  EXPECT_EQ(probe->count, 3);
  EXPECT_FLOAT_EQ(probe->tint.r, 1.f);
  EXPECT_FLOAT_EQ(probe->tint.g, 0.f);
  // An alpha byte of 128 out of 255 is about 0.502, not exactly one half.
  EXPECT_NEAR(probe->tint.a, 128 / 255.f, 1e-6);
  EXPECT_TRUE(probe->flag);
  EXPECT_EQ(probe->offset, Vec2(1, 2));
}

TEST_F(TemplateLoaderTest, NestedTemplateTakesOverridesAndAppends) {
  GameObject* panel = resources_.Instantiate("Prefabs/Good/Panel", parent_);
  ASSERT_NE(panel, nullptr);
  // Title, Ok and a second button; the indexes used below depend on this order.
  ASSERT_EQ(panel->childCount(), 3u);

  GameObject* ok = panel->GetChild(1);
  EXPECT_EQ(ok->name(), "Ok");
  RectTransform& rect = ok->transform();
  EXPECT_EQ(rect.anchoredPosition(), Vec2(0, -200));  // overridden
  EXPECT_EQ(rect.sizeDelta(), Vec2(200, 60));         // from Button.json
  EXPECT_EQ(rect.localScale(), Vec2(2, 2));
  EXPECT_FLOAT_EQ(rect.localRotation(), 15.f);
  // One probe comes from the embedded template and one from the node that embeds it: components
  // are appended, not replaced. The children Label and Badge follow the same rule.
  ASSERT_EQ(ok->components().size(), 2u);
  EXPECT_EQ(ProbeOf(ok, 0)->label, "button");
  EXPECT_EQ(ProbeOf(ok, 1)->label, "ok-extra");
  ASSERT_EQ(ok->childCount(), 2u);
  EXPECT_EQ(ok->GetChild(0)->name(), "Label");
  EXPECT_EQ(ok->GetChild(1)->name(), "Badge");

  // References resolve relative to the template that wrote them.
  EXPECT_EQ(ProbeOf(ok, 0)->target, ok->Find("Label"));
  EXPECT_EQ(ProbeOf(ok, 1)->target, ok->Find("Badge"));
  // An outer template may also point into the tree that an embedded one built.
  EXPECT_EQ(ProbeOf(panel)->target, ok->Find("Label"));

  GameObject* second = panel->GetChild(2);
  EXPECT_EQ(second->name(), "Button");
  EXPECT_FALSE(second->activeSelf());
  EXPECT_EQ(second->transform().anchoredPosition(), Vec2(10, 20));
}

// A template whose root embeds another is a variant of it; variants can be stacked.
TEST_F(TemplateLoaderTest, VariantTemplatesStack) {
  GameObject* big = resources_.Instantiate("Prefabs/Good/BigGreenButton", parent_);
  ASSERT_NE(big, nullptr);
  // The name comes from the template's data, not from its path, which ends in BigGreenButton.
  EXPECT_EQ(big->name(), "GreenButton");
  EXPECT_EQ(big->transform().localScale(), Vec2(3, 3));
  EXPECT_EQ(big->transform().sizeDelta(), Vec2(300, 90));
  EXPECT_EQ(big->transform().anchoredPosition(), Vec2(10, 20));
  ASSERT_EQ(big->GetComponents<Probe>().size(), 2u);
  EXPECT_EQ(ProbeOf(big, 1)->label, "green");
  // The added probe can refer to a Label that the variant takes over from the template it embeds.
  EXPECT_EQ(ProbeOf(big, 1)->target, big->Find("Label"));
  EXPECT_EQ(ProbeOf(big, 0)->target, big->Find("Label"));
}

TEST_F(TemplateLoaderTest, AwakeRunsOnceAfterFieldsAndReferences) {
  GameObject* panel = resources_.Instantiate("Prefabs/Good/Panel", parent_);
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->activeInHierarchy());
  // Panel, Title, Ok (two probes) and Ok/Label are active; the second button is not.
  EXPECT_EQ(probe_log.awakes, 5);
  EXPECT_EQ(probe_log.enables, 5);
  // Without an argument this skips inactive objects. The second button's probes have not woken, so
  // their copies would not match their fields.
  for (Probe* probe : panel->GetComponentsInChildren<Probe>()) {
    EXPECT_EQ(probe->label_at_awake, probe->label);
    // Not all probes ask for a target, so null is wrong only for those that do.
    if (probe->wants_target) {
      EXPECT_NE(probe->target_at_awake, nullptr) << probe->label;
    }
  }
  // Passing true includes the inactive button. An empty label_at_awake shows that Awake has not
  // run there, as it would have copied the label.
  for (Probe* probe : panel->GetChild(2)->GetComponentsInChildren<Probe>(true))
    EXPECT_TRUE(probe->label_at_awake.empty());
}

TEST_F(TemplateLoaderTest, InactiveRootStaysAsleep) {
  GameObject* hidden = resources_.Instantiate("Prefabs/Good/Hidden", parent_);
  ASSERT_NE(hidden, nullptr);
  EXPECT_FALSE(hidden->activeSelf());
  EXPECT_EQ(probe_log.awakes, 0);
  // Activation triggers the postponed Awake, and triggers it once.
  hidden->SetActive(true);
  EXPECT_EQ(probe_log.awakes, 1);
}

TEST_F(TemplateLoaderTest, EachInstanceIsIndependent) {
  GameObject* first = resources_.Instantiate("Prefabs/Good/Panel", parent_);
  GameObject* second = resources_.Instantiate("Prefabs/Good/Panel", parent_);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
  EXPECT_EQ(parent_->childCount(), 2u);
  // Both trees contain an Ok/Label, so a lookup that began above the new root could hand back the
  // first one's.
  EXPECT_EQ(ProbeOf(second)->target, second->Find("Ok/Label"));
}

TEST_F(TemplateLoaderTest, NullParentMakesNoRootWithoutEngine) {
  std::string error;
  // A missing parent must come back as a reported error, not as a crash or a detached tree.
  EXPECT_EQ(resources_.Instantiate("Prefabs/Good/Panel", nullptr, &error), nullptr);
  EXPECT_NE(error.find("no parent"), std::string::npos) << error;
}

// A chain of templates, each embedding the next, written where this test process alone writes.
std::filesystem::path WriteTemplateChain(size_t length) {
  // The process id in the folder name keeps test processes that run side by side from overwriting
  // or deleting each other's files.
  std::filesystem::path root = std::filesystem::path(TEST_OUTPUT_DIR) /
                               ("template-chain-" + std::to_string(::getpid())) / "assets";
  std::filesystem::create_directories(root / "Prefabs/Chain");
  for (size_t i = 0; i < length; ++i) {
    std::ofstream file(root / "Prefabs/Chain" / ("T" + std::to_string(i) + ".json"));
    file << R"({"name": "N)" << i << '"';
    // The last file gets no children, which ends the chain. With length 2, T0 is named N0 and
    // embeds T1, while T1 has only the name N1.
    if (i + 1 < length)
      file << R"(, "children": [{"template": "Prefabs/Chain/T)" << i + 1 << R"("}])";
    file << "}";
  }
  return root;
}

TEST_F(TemplateLoaderTest, TemplatesEmbedTemplatesOnlySoDeep) {
  // With the limit at 16 this writes 17 files, T0 to T16. Starting at T0 makes T16 the seventeenth
  // template, one too many; starting at T1 gives exactly sixteen, which is allowed.
  std::filesystem::path root = WriteTemplateChain(TemplateLoader::kMaxEmbeddingDepth + 1);
  Resources chain({root}, TestComponents());
  std::string error;
  EXPECT_EQ(chain.Instantiate("Prefabs/Chain/T0", parent_, &error), nullptr);
  EXPECT_NE(error.find("\"Prefabs/Chain/T16\" is embedded more than 16 templates deep"),
            std::string::npos)
      << error;
  // Nothing from the levels above the refused template may stay under the parent.
  EXPECT_EQ(parent_->childCount(), 0u);
  EXPECT_NE(chain.Instantiate("Prefabs/Chain/T1", parent_, &error), nullptr)
      << "16 deep is allowed: " << error;
  // The root ends in assets, so its parent is the per-process folder. The checks above are
  // EXPECTs, which do not end the test, so this cleanup runs even if one fails.
  std::filesystem::remove_all(root.parent_path());
}

// A template that must fail to build. The name becomes the test's suffix, so it has to be unique
// and made of characters allowed in a test name. The expected lines are fragments that must all
// occur in the error text, in no set order.
struct FailureCase {
  const char* name;
  const char* path;
  std::vector<const char*> expected_lines;
};

class TemplateFailureTest : public TemplateLoaderTest,
                            public ::testing::WithParamInterface<FailureCase> {};

TEST_P(TemplateFailureTest, ReportsFileAndLeavesNothing) {
  const FailureCase& c = GetParam();
  std::string error;
  GameObject* built = resources_.Instantiate(c.path, parent_, &error);
  EXPECT_EQ(built, nullptr);
  for (const char* line : c.expected_lines)
    EXPECT_NE(error.find(line), std::string::npos) << "missing \"" << line << "\" in:\n" << error;
  EXPECT_EQ(parent_->childCount(), 0u);
  // The one remaining root is Parent itself; a tree built detached and then abandoned would raise
  // the count.
  EXPECT_EQ(scene_.roots().size(), 1u);
  // A partial tree must be removed before any of it wakes, so even OnDestroy is not called.
  EXPECT_EQ(probe_log.awakes, 0);
  EXPECT_EQ(probe_log.enables, 0);
  EXPECT_EQ(probe_log.destroys, 0);
  // The list is empty for cases that fail before a Probe is read; the loop then checks nothing.
  for (const auto& object : probe_log.built) EXPECT_FALSE(object) << "partial tree still alive";
}

// The path before the first colon is the file at fault. An embedding file adds a line of its own:
// CycleA expects the cycle reported from CycleB.json and an error in template line from
// CycleA.json. UnknownKey is located as children[0] because the misspelt key leaves that node
// without a name. 1e400 is too large even for a double, so the JSON parser rejects it, while
// FloatOverflow and FieldOverflow get through the parser and fail the float range check, at about
// 3.4e38.
INSTANTIATE_TEST_SUITE_P(
    Errors, TemplateFailureTest,
    ::testing::Values(
        FailureCase{"BadJson",
                    "Prefabs/Errors/BadJson",
                    {"Prefabs/Errors/BadJson.json: line 3, column 16: syntax error"}},
        FailureCase{"UnknownComponent",
                    "Prefabs/Errors/UnknownComponent",
                    {"Prefabs/Errors/UnknownComponent.json: Root/Title: unknown component "
                     "\"Txet\""}},
        FailureCase{"MissingNested",
                    "Prefabs/Errors/MissingNested",
                    {"Prefabs/Errors/MissingNested.json: Root/Ok: missing template "
                     "\"Prefabs/Errors/Nope\""}},
        FailureCase{"WrongFieldType",
                    "Prefabs/Errors/WrongFieldType",
                    {"Prefabs/Errors/WrongFieldType.json: Root/Child: \"weight\" must be a "
                     "number"}},
        FailureCase{"MissingReference",
                    "Prefabs/Errors/MissingReference",
                    {"Prefabs/Errors/MissingReference.json: Root: reference \"Nowhere/Label\" "
                     "not found"}},
        FailureCase{"SelfRecursion",
                    "Prefabs/Errors/SelfRecursion",
                    {"Prefabs/Errors/SelfRecursion.json: Self/Again: template "
                     "\"Prefabs/Errors/SelfRecursion\" embeds itself "
                     "(Prefabs/Errors/SelfRecursion -> Prefabs/Errors/SelfRecursion)"}},
        FailureCase{"CycleA",
                    "Prefabs/Errors/CycleA",
                    {"Prefabs/Errors/CycleB.json: B/ToA: template \"Prefabs/Errors/CycleA\" "
                     "embeds itself (Prefabs/Errors/CycleA -> Prefabs/Errors/CycleB -> "
                     "Prefabs/Errors/CycleA)",
                     "Prefabs/Errors/CycleA.json: A/ToB: error in template "
                     "\"Prefabs/Errors/CycleB\""}},
        FailureCase{"NestedBroken",
                    "Prefabs/Errors/NestedBroken",
                    {"Prefabs/Errors/UnknownComponent.json: Root/Title: unknown component",
                     "Prefabs/Errors/NestedBroken.json: Outer/Inner: error in template "
                     "\"Prefabs/Errors/UnknownComponent\""}},
        FailureCase{"BadRect",
                    "Prefabs/Errors/BadRect",
                    {"Prefabs/Errors/BadRect.json: Root/Box: \"rect.size\" must be [x, y]"}},
        FailureCase{"NumberOverflow",
                    "Prefabs/Errors/NumberOverflow",
                    {"Prefabs/Errors/NumberOverflow.json: line 3, column",
                     "number overflow parsing '1e400'"}},
        FailureCase{"FloatOverflow",
                    "Prefabs/Errors/FloatOverflow",
                    {"Prefabs/Errors/FloatOverflow.json: Root/Box: \"rect.pos\" must be [x, y] "
                     "within the float range"}},
        FailureCase{"FieldOverflow",
                    "Prefabs/Errors/FieldOverflow",
                    {"Prefabs/Errors/FieldOverflow.json: Root/Child: \"weight\" must be a "
                     "number within the float range"}},
        FailureCase{"UnknownKey",
                    "Prefabs/Errors/UnknownKey",
                    {"Prefabs/Errors/UnknownKey.json: Root/children[0]: unknown node key "
                     "\"nmae\""}},
        FailureCase{"TraversingTemplate",
                    "Prefabs/Errors/TraversingTemplate",
                    {"Prefabs/Errors/TraversingTemplate.json: Root/Escape: \"template\" must be "
                     "a relative resource path"}},
        FailureCase{"ReaderFailure",
                    "Prefabs/Errors/ReaderFailure",
                    {"Prefabs/Errors/ReaderFailure.json: Root/Child: component \"Refuser\" "
                     "could not be read"}},
        FailureCase{"ReaderThrows",
                    "Prefabs/Errors/ReaderThrows",
                    {"Prefabs/Errors/ReaderThrows.json: Root: component \"Thrower\": "}},
        FailureCase{"SlashName",
                    "Prefabs/Errors/SlashName",
                    {"Prefabs/Errors/SlashName.json: Root/a/b: \"name\" must be a non-empty name "
                     "without '/'"}},
        FailureCase{"MissingFile", "Prefabs/Nope", {"Prefabs/Nope.json: no such template"}},
        FailureCase{"OutsideRoots",
                    "../Prefabs/Good/Panel",
                    {"../Prefabs/Good/Panel.json: not a resource path"}}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST_F(TemplateLoaderTest, FailureGoesToTheLogWithoutErrorString) {
  // Takes the index after the newest line, or 0 for an empty log, so that lines from earlier tests
  // are not counted: if the last index is 41, since is 42.
  int64_t since = Log::LinesSince(0).empty() ? 0 : Log::LinesSince(0).back().index + 1;
  EXPECT_EQ(resources_.Instantiate("Prefabs/Errors/UnknownComponent", parent_), nullptr);
  std::vector<LogLine> lines = Log::LinesSince(since);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back().level, LogLevel::kError);
  EXPECT_NE(lines.back().text.find("Prefabs/Errors/UnknownComponent.json: Root/Title"),
            std::string::npos);
}

// The cache keeps the parsed file: a change on disk shows only after ClearCaches.
TEST_F(TemplateLoaderTest, ParsedTemplateIsCachedUntilCleared) {
  std::filesystem::path root = TEST_OUTPUT_DIR "/assets-template-cache";
  std::filesystem::create_directories(root / "Prefabs");
  auto write = [&](const char* name) {
    // The temporary stream closes at the end of the statement, so the text is written out before
    // the next Instantiate call.
    std::ofstream(root / "Prefabs/Cached.json") << "{\"name\": \"" << name << "\"}";
  };
  write("First");
  Resources resources({root}, TestComponents());
  // This first build fills the cache that the next one reads from.
  ASSERT_NE(resources.Instantiate("Prefabs/Cached", parent_), nullptr);
  write("Second");
  GameObject* again = resources.Instantiate("Prefabs/Cached", parent_);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->name(), "First");
  resources.ClearCaches();
  GameObject* fresh = resources.Instantiate("Prefabs/Cached", parent_);
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->name(), "Second");
}

// The demo screen must build with the engine's own component readers and the demo atlas. It is
// built under an inactive parent: reading it is the point here, not running it.
TEST_F(TemplateLoaderTest, DemoTemplateBuildsWithEngineComponents) {
  std::filesystem::path baked = TEST_OUTPUT_DIR "/assets-demo-template";
  std::filesystem::path sources = TEST_DATA_DIR "/../../assets";
  // Baking comes first because the Image components need the Demo atlas; a failure here would only
  // resurface below as missing sprites.
  ASSERT_TRUE(AtlasBaker().Bake(sources / "SpriteAtlas", baked / "SpriteAtlas").ok());
  // No registry is passed, so the engine's readers are used in place of TestComponents. The baked
  // folder is listed first because earlier roots win.
  Resources resources({baked, sources});
  // Must precede Instantiate: under an inactive parent the new components do not wake.
  parent_->SetActive(false);
  std::string error;
  GameObject* demo = resources.Instantiate("Prefabs/Demo/EngineDemo", parent_, &error);
  ASSERT_NE(demo, nullptr) << error;
  for (const char* path :
       {"Panel/Title", "Panel/Swatches/Coin", "Panel/OkButton/Label", "Panel/RoundButton/Icon"})
    EXPECT_NE(demo->Find(path), nullptr) << path;
  auto* fill = demo->Find("Panel/StarTrack/StarFill")->GetComponent<Image>();
  ASSERT_NE(fill, nullptr);
  EXPECT_EQ(fill->type(), ImageType::kFilled);
  EXPECT_EQ(fill->sprite()->FullName(), "Demo/star");
  // The border belongs to the sprite, so this also checks that it came through baking.
  EXPECT_EQ(demo->Find("Panel")->GetComponent<Image>()->sprite()->border.left, 28);
}

}  // namespace
}  // namespace engine

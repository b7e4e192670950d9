/*
 * Drives scene objects and components through creation, activation, frame updates, reparenting and
 * deferred destruction. A recording component appends its lifecycle calls to a journal owned by
 * the fixture, so a test compares the whole call sequence with an expected list. Tests step the
 * scene by hand: Update and LateUpdate make up a frame, and FlushDestroyed is the point where
 * destroyed objects really go away. Lookup, sibling order and world position are read straight
 * from the objects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Weak.h"

namespace engine {
namespace {

// Records every lifecycle call into a shared journal as "<name>:<event>".
class Recorder : public Component {
 public:
  Recorder(std::vector<std::string>& journal, std::string name)
      : journal_(journal), name_(std::move(name)) {}

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update(float) override { Note("Update"); }
  void LateUpdate(float) override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* what) { journal_.push_back(name_ + ":" + what); }
  std::vector<std::string>& journal_;
  std::string name_;
};

class GameObjectTest : public ::testing::Test {
 protected:
  std::vector<std::string> journal;  // outlives the scene, whose teardown still records
  Scene scene;
};

TEST_F(GameObjectTest, LifecycleRunsInOrderAcrossFrames) {
  GameObject* o = scene.CreateObject("o");
  o->AddComponent<Recorder>(journal, "r");
  EXPECT_EQ(journal, (std::vector<std::string>{"r:Awake", "r:OnEnable"}));
  // Start belongs to the first Update, not to AddComponent, and runs once: the second Update adds
  // only r:Update.
  scene.Update(0.016f);
  scene.LateUpdate(0.016f);
  scene.Update(0.016f);
  EXPECT_EQ(journal, (std::vector<std::string>{"r:Awake", "r:OnEnable", "r:Start", "r:Update",
                                               "r:LateUpdate", "r:Update"}));
  journal.clear();
  GameObject::Destroy(o);
  EXPECT_TRUE(journal.empty()) << "destruction is deferred to the end of the frame";
  scene.FlushDestroyed();
  EXPECT_EQ(journal, (std::vector<std::string>{"r:OnDisable", "r:OnDestroy"}));
}

TEST_F(GameObjectTest, InactiveObjectAwakesOnlyWhenActivated) {
  GameObject* parent = scene.CreateObject("parent");
  parent->SetActive(false);
  GameObject* child = parent->CreateChild("child");
  child->AddComponent<Recorder>(journal, "c");
  // Updating under an inactive parent must record nothing, not even Awake, although the child
  // itself was never switched off.
  scene.Update(0.016f);
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(child->activeInHierarchy());
  parent->SetActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"c:Awake", "c:OnEnable"}));
  // A second off and on cycle brings OnDisable and OnEnable but no new Awake, which happens once
  // per component.
  parent->SetActive(false);
  parent->SetActive(true);
  EXPECT_EQ(journal,
            (std::vector<std::string>{"c:Awake", "c:OnEnable", "c:OnDisable", "c:OnEnable"}));
}

TEST_F(GameObjectTest, DisabledComponentSkipsUpdateButStillAwakes) {
  GameObject* o = scene.CreateObject("o");
  auto* r = o->AddComponent<Recorder>(journal, "r");
  // Awake and OnEnable have already run inside AddComponent, so disabling adds OnDisable at once.
  // Start and Update are missing because the component was off before its first frame.
  r->SetEnabled(false);
  scene.Update(0.016f);
  EXPECT_EQ(journal, (std::vector<std::string>{"r:Awake", "r:OnEnable", "r:OnDisable"}));
}

TEST_F(GameObjectTest, WeakReferenceReadsGoneAfterDestruction) {
  GameObject* o = scene.CreateObject("o");
  GameObject* child = o->CreateChild("child");
  auto* comp = child->AddComponent<Recorder>(journal, "r");
  Weak<GameObject> weak_object(o), weak_child(child);
  Weak<Component> weak_component(comp);
  GameObject::Destroy(o);
  EXPECT_TRUE(weak_child) << "still alive until the end of the frame";
  // The destroyed mark reaches descendants at once, while weak references keep reading alive until
  // the flush.
  EXPECT_TRUE(child->isDestroyed());
  scene.FlushDestroyed();
  EXPECT_FALSE(weak_object);
  EXPECT_FALSE(weak_child);
  EXPECT_FALSE(weak_component);
  EXPECT_TRUE(scene.roots().empty());
}

TEST_F(GameObjectTest, DestroyingAComponentRemovesOnlyIt) {
  GameObject* o = scene.CreateObject("o");
  auto* a = o->AddComponent<Recorder>(journal, "a");
  o->AddComponent<Recorder>(journal, "b");
  GameObject::Destroy(a);
  // Typed lookup leaves out the doomed component straight away, before the flush takes it off the
  // object's list.
  EXPECT_EQ(o->GetComponents<Recorder>().size(), 1u);
  scene.FlushDestroyed();
  EXPECT_EQ(o->components().size(), 1u);
}

TEST_F(GameObjectTest, FindByPathAndSiblingOrder) {
  GameObject* root = scene.CreateObject("Root");
  GameObject* top = root->CreateChild("Top");
  GameObject* score = top->CreateChild("score");
  GameObject* num = score->CreateChild("num");
  GameObject* other = top->CreateChild("other");
  EXPECT_EQ(root->Find("Top/score/num"), num);
  EXPECT_EQ(scene.Find("Root/Top/other"), other);
  EXPECT_EQ(root->Find("Top/missing"), nullptr);
  EXPECT_EQ(num->Path(), "Root/Top/score/num");
  // Children start as score 0, other 1; the move makes them other 0, score 1.
  other->SetAsFirstSibling();
  EXPECT_EQ(top->GetChild(0), other);
  EXPECT_EQ(score->GetSiblingIndex(), 1);
  // An index past the end is clamped: with two children, 99 becomes 1.
  other->SetSiblingIndex(99);
  EXPECT_EQ(top->GetChild(1), other);
}

TEST_F(GameObjectTest, ReparentingKeepsWorldPositionWhenAsked) {
  GameObject* a = scene.CreateObject("a");
  a->transform().SetAnchoredPosition({100, 50});
  a->transform().SetLocalScale({2, 2});
  GameObject* b = scene.CreateObject("b");
  b->transform().SetAnchoredPosition({-30, 10});
  GameObject* item = a->CreateChild("item");
  item->transform().SetAnchoredPosition({10, 0});
  Vec2 before = item->transform().position();
  // The item sits at 100 + 2 * 10 = 120, 50 in the world. Under the unscaled b at -30, 10 it keeps
  // that place only if its local position becomes 150, 40 and its own scale 2.
  item->SetParent(b, true);
  EXPECT_EQ(item->parent(), b);
  EXPECT_NEAR(item->transform().position().x, before.x, 1e-4);
  EXPECT_NEAR(item->transform().position().y, before.y, 1e-4);
  EXPECT_NEAR(item->transform().lossyScale().x, 2.f, 1e-5);
  item->SetParent(item);  // refuses cycles
  EXPECT_EQ(item->parent(), b);
  // The item is b's child by now, so this would close a loop as well; b has to stay a root.
  b->SetParent(item);
  EXPECT_EQ(b->parent(), nullptr);
}

TEST_F(GameObjectTest, DeactivatingFromOnEnableDoesNotLeaveHalfState) {
  class SelfDisabling : public Component {
   protected:
    // Re-enters activation while AddComponent is still enabling this component.
    void OnEnable() override { gameObject().SetActive(false); }
  };
  GameObject* o = scene.CreateObject("o");
  o->AddComponent<SelfDisabling>();
  EXPECT_FALSE(o->activeInHierarchy());
  // No expectation follows: the frame just has to run with the object already inactive.
  scene.Update(0.016f);
}

TEST_F(GameObjectTest, ComponentLookupInChildrenAndParents) {
  GameObject* root = scene.CreateObject("root");
  GameObject* mid = root->CreateChild("mid");
  GameObject* leaf = mid->CreateChild("leaf");
  auto* r = leaf->AddComponent<Recorder>(journal, "leaf");
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(), r);
  // The upward search starts at the object itself, so the leaf finds its own component.
  EXPECT_EQ(leaf->GetComponentInParent<Recorder>(), r);
  // The leaf stays switched on itself, but an inactive ancestor hides it from searches unless they
  // pass true.
  mid->SetActive(false);
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), r);
  EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 1u);
}

}  // namespace
}  // namespace engine

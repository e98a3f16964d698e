#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/template.h"

namespace test {

/// What the probes have heard since this was last called.
inline std::vector<std::string> heard;
inline std::vector<std::string> Heard() { return std::exchange(heard, {}); }

/// Notes each call as "<object>.<call>", and runs what a test has attached to it.
class Probe : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override {
    fields.Optional("friend", companion);
    fields("others", others);
    fields("number", number);
    fields("everyFrame", everyFrame);
    fields.Optional("spawn", spawn);
  }

  static inline std::map<std::string, std::function<void(Probe&)>> on;

  engine::Ref<Probe> companion;
  std::vector<engine::Ref<engine::Object>> others;
  int number = 0;
  bool everyFrame = false;
  engine::Template<Probe> spawn;

 private:
  void Note(const std::string& call, bool perFrame = false) {
    const std::string entry = Host().Name() + "." + call;
    if (!perFrame || everyFrame) heard.push_back(entry);
    if (auto action = on.extract(entry)) action.mapped()(*this);
  }

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate", true); }
  void Update() override { Note("Update", true); }
  void LateUpdate() override { Note("LateUpdate", true); }
  void OnGui() override { Note("OnGui", true); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnChildrenChanged() override { Note("Children"); }
};

inline Probe& MakeProbe(std::string name, engine::AnyObject parent = nullptr) {
  return engine::Object::Create(std::move(name), parent).Add<Probe>();
}

/// Each test begins with nothing heard and nothing attached, whatever the probes of the test before heard as they went.
class ProbesStartClean : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    heard.clear();
    Probe::on.clear();
  }
};

inline const bool probesStartClean = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new ProbesStartClean);
  return true;
}();

}  // namespace test

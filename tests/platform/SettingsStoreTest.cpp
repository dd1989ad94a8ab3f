// StoredSettings over a store that fails on demand: what a failed write does to the values in
// memory, to what the store holds, and to what the user is told.
#include <gtest/gtest.h>

#include <map>

#include "core/Log.hpp"
#include "platform/SettingsSaving.hpp"
#include "platform/StoredSettings.hpp"

namespace nocturo {
namespace {

struct FakeStoreState {
  std::map<std::string, SettingValue> rows;
  std::vector<size_t> writeSizes;
  bool full = false;
};

class FakeStore final : public SettingsStore {
 public:
  explicit FakeStore(FakeStoreState& state) : state_(state) {}
  Result<std::vector<SettingRow>> loadAll() override {
    std::vector<SettingRow> rows;
    for (const auto& [key, value] : state_.rows) rows.push_back({key, value});
    return rows;
  }
  Result<bool> write(const std::vector<SettingRow>& changed) override {
    state_.writeSizes.push_back(changed.size());
    if (state_.full) return Error{"cannot write setting " + changed.front().key};
    for (const SettingRow& row : changed) state_.rows[row.key] = row.value;
    return true;
  }
  std::string failureReason() const override { return "the browser's storage for this site is full"; }

 private:
  FakeStoreState& state_;
};

std::unique_ptr<StoredSettings> over(FakeStoreState& state) {
  auto settings = StoredSettings::over(std::make_unique<FakeStore>(state));
  EXPECT_TRUE(settings) << settings.error();
  return settings ? std::move(*settings) : nullptr;
}

TEST(SettingsStore, RowsLoadWithTheirTypesAndOnlyChangesAreWritten) {
  FakeStoreState state;
  state.rows = {{"fav_lat", 35.5f}, {"gps_state", 1}, {"fav_address", std::string("Tokyo")}};
  auto s = over(state);
  EXPECT_EQ(s->getFloat("fav_lat", 0), 35.5f);
  EXPECT_EQ(s->getInt("gps_state", 0), 1);
  EXPECT_EQ(s->getString("fav_address", ""), "Tokyo");
  s->setInt("gps_state", 1);  // unchanged
  s->setFloat("fav_lat", 36.0f);
  s->setString("c_address", "Osaka");
  ASSERT_TRUE(s->flush());
  ASSERT_EQ(state.writeSizes, std::vector<size_t>{2});
  EXPECT_EQ(state.rows["fav_lat"], SettingValue(36.0f));
  EXPECT_EQ(state.rows["c_address"], SettingValue(std::string("Osaka")));
}

TEST(SettingsStore, AFailedWriteKeepsTheValuesAndTellsTheUserOnce) {
  FakeStoreState state;
  auto s = over(state);
  SettingsSaving saving;
  std::vector<std::string> told;
  auto previous = Log::setErrorSink([&](const std::string& line) { told.push_back(line); });
  state.full = true;
  s->setFloat("fav_lat", 35.5f);
  saving.afterFrame(*s);
  EXPECT_EQ(saving.takeNotice(), "Settings cannot be saved: the browser's storage for this site is full");
  EXPECT_EQ(s->lastFailureReason(), "the browser's storage for this site is full");
  EXPECT_TRUE(s->dirty());
  EXPECT_EQ(s->getFloat("fav_lat", 0), 35.5f);
  EXPECT_TRUE(state.rows.empty());
  saving.afterFrame(*s);  // nothing changed since: not tried again
  EXPECT_EQ(state.writeSizes.size(), 1u);
  state.full = false;
  s->setInt("gps_state", 2);
  saving.afterFrame(*s);
  Log::setErrorSink(std::move(previous));
  EXPECT_EQ(saving.takeNotice(), "Settings are saved again");
  EXPECT_FALSE(s->dirty());
  EXPECT_EQ(state.rows["fav_lat"], SettingValue(35.5f));
  EXPECT_EQ(state.rows["gps_state"], SettingValue(2));
  EXPECT_EQ(told.size(), 2u);
}

}  // namespace
}  // namespace nocturo

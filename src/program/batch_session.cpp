#include "program/batch_session.h"

#include "astro/clock.h"
#include "ui/panel_frame.h"

namespace skyrond {

BatchSession::BatchSession(const StartOptions& options)
    : input_(std::make_unique<ScriptInput>("")), state_(std::make_unique<ProgramState>()) {
  state_->input = input_.get();
  try {
    StartProgram(*state_, options);
  } catch (...) {
    ExitProgram(*state_);
    throw;
  }
}

BatchSession::~BatchSession() {
  ExitProgram(*state_);
  state_->input = nullptr;
}

void UseSiteAndTime(ProgramState& s, std::optional<int> site,
                    std::optional<std::array<int, 2>> time) {
  if (!site && !time) return;
  if (site) {
    s.siteList.currentSite = static_cast<float>(*site);
    s.site = s.siteList.sites.at(static_cast<std::size_t>(*site));
    DeriveSiteConstants(s);
  }
  if (time) {
    s.clock.hour = static_cast<float>((*time)[0]);
    s.clock.minute = static_cast<float>((*time)[1]);
  }
  s.chartDirty = 1;
  DrawPanelFrame(s);
}

}  // namespace skyrond

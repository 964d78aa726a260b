#pragma once
// A window that logs every notification its controls send, for the control tests.

#include <cstdint>
#include <vector>

#include "controls/Ocontrol.h"
#include "engine/Owindow.h"

class NotifyWindow : public OWindow {
 public:
  void OnControlNotify(OControl* sender, uint16_t code) override {
    Codes.push_back(code);
    Senders.push_back(sender);
  }
  std::vector<uint16_t> Codes;
  std::vector<OControl*> Senders;
};

/*
 * Keeps the single DialogProgram in a function-local static, which SetDialogProgram replaces whole
 * and TheDialogProgram reads.
 */
#include "engine/DialogProgram.h"

#include <utility>

namespace {

DialogProgram& Program() {
  static DialogProgram program;
  return program;
}

}  // namespace

void SetDialogProgram(DialogProgram program) {
  Program() = std::move(program);
}

const DialogProgram& TheDialogProgram() {
  return Program();
}

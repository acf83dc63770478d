#pragma once

namespace ui {

// A program started by a test on the offscreen platform with kNobodyToAnswerVariable set
// (common/prompt/Prompt.h) shows no box: a stand-in answers in place of every prompt that waits
// for someone. At each box it writes the box's caption and text to the error output and answers
// as a cancelled box (No, no file, no text); at the first it starts the program's orderly end:
// every modal dialog is rejected as Esc would (now and when shown), and every other window is
// closed as a user closes it, those shown later included. main() then returns programExitCode().
// On any other platform, or without the variable, nothing changes: the boxes are shown.

// Installs the stand-in when the variable is set and the platform is offscreen (QApplication
// made). Called by useWidgetPrompt(), at every windowed program's start.
void answerForNobodyWhenAsked();

// The program's exit code: kNobodyToAnswerExitCode once a box nobody could answer has ended
// the program, else `code`.
int programExitCode(int code);

}  // namespace ui

#pragma once

class QCoreApplication;

namespace vq02 {

// Installs config_vq02's English texts (those whose source is the original's Polish: the
// command-line help and the link error texts). False when the compiled texts cannot be
// loaded.
bool installVq02Translations(QCoreApplication& app);

}  // namespace vq02

#pragma once

#include <QString>

class Tdm1;

namespace vyx {

// Deletes a process and its samples in one write transaction: both deletes happen or
// neither. False (with the database's text in *error) when the delete was rolled back.
bool UsunProces(Tdm1& dm, int idProces, QString* error = nullptr);

}  // namespace vyx

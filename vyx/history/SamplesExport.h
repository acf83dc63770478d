#pragma once

#include <functional>

#include <QList>
#include <QString>
#include <QStringList>

#include "vyx/core/history/SampleRowValues.h"
#include "vyx/history/SampleColumnSet.h"

namespace vyx {

class ProcessSamples;

// The samples text export: the header texts of the window (process number, controller,
// product, separated by one blank), the captions of the visible columns, then one line per
// sample with the plain value of every visible column. Every field is followed by a TAB
// except in the grid's last column. Windows-1251, CR LF. False (with *error) when the file
// could not be written.
bool EksportujProbkiTXT(const QString& fileName, const QString& naglowek, const QList<KolumnaProbek>& kolumny,
                        ProcessSamples& probki, QString* error = nullptr);

// One process of the detailed report: its samples, the texts of the process grid's
// exported columns and its twelve identifier names.
struct ProcesEksportu {
    ProcesProbek proces;
    QStringList teksty;
    QStringList identyfikatory;  // 12
};

// The detailed report of the listed processes with all their samples (Windows-1251, CR LF,
// every field followed by a TAB): a header line, then one line per sample. `tytulyProcesow`
// are the captions of the exported process-grid columns; the sample grid's columns are
// those of `kolumny` that show and are wider than 0. `postep` is told each process done.
// False (with *error) when the file could not be written or the samples could not be read.
bool EksportSzczegolowy(const QString& fileName, const QStringList& tytulyProcesow,
                        const QList<ProcesEksportu>& procesy, const QList<KolumnaProbek>& kolumny,
                        ProcessSamples& probki, const std::function<void(int)>& postep = {}, QString* error = nullptr);

}  // namespace vyx

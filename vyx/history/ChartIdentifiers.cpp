/*
 * Fills the identifier panel in one of two ways: a terminal gets captions, a print mask and up to
 * eight rows of parts, while another type gets a single row of values captioned by their kinds.
 */
#include "vyx/history/ChartIdentifiers.h"

#include "vyx/core/catalog/DeviceCatalogue.h"

namespace vyx {

PanelIdentyfikatorow panelIdentyfikatorow(const QString& typ, const QStringList& nazwyKev,
                                          const std::function<QString(int, int)>& czesc,
                                          const QList<WierszIdentyfikatora>& identyfikatory)
{
    PanelIdentyfikatorow p;
    if (isTerminal(typ)) {
        quint8 maska = 0;
        for (int n = 0; n < 8; ++n) {
            p.podpisy[n] = nazwyKev.value(n);
            // Names set at n 0 and 2 alone give mask 5; a name made of spaces leaves its bit
            // clear.
            if (!p.podpisy[n].trimmed().isEmpty())
                maska |= quint8(1u << n);
        }
        p.maska = maska;
        for (int i = 1; i <= 8; ++i) {
            std::array<QString, 12> w;
            bool pusty = true;
            for (int j = 1; j <= 8; ++j) {
                w[j - 1] = czesc ? czesc(j, i) : QString();
                pusty = pusty && w[j - 1].isEmpty();
            }
            if (!pusty)
                p.wiersze << w;
        }
        return p;
    }
    std::array<QString, 12> w;
    for (int i = 0; i < 12 && i < identyfikatory.size(); ++i) {
        p.podpisy[i] = identyfikatory[i].rodzaj;
        w[i] = identyfikatory[i].nazwa;
    }
    // Added even when the list is empty, which gives one blank row; entries past the twelfth are
    // left out.
    p.wiersze << w;
    return p;
}

}  // namespace vyx

#include "vyx/config/technology/ZapisPrzyOk.h"

#include "vyx/core/events/DictionaryWrite.h"

namespace vyx {

bool ZapisPrzyOk::wykonaj(db::Transaction* t, QString* blad) const
{
    if (!zapisy_.empty() && !t)
        return false;
    const bool zatwierdzone = zapisy_.empty()
        || zapiszWTransakcji(
                                  *t,
                                  [this](db::Transaction& tr) {
                                      for (const ZapisWTransakcji& z : zapisy_) {
                                          const QString odmowa = z(tr);
                                          if (!odmowa.isEmpty())
                                              return odmowa;
                                      }
                                      return QString();
                                  },
                                  blad);
    if (!zatwierdzone)
        return false;
    for (const auto& krok : poZatwierdzeniu_)
        krok();
    return true;
}

}  // namespace vyx

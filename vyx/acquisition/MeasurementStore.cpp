#include "vyx/acquisition/MeasurementStore.h"

#include "vyx/core/controllers/StoreControllerRoutines.h"
#include "vyx/core/db/TDataModule1.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/store/ProcessStore.h"

namespace vyx {

MagazynPomiaruBazy::MagazynPomiaruBazy(std::unique_ptr<TDataModule1> modul)
    : modul_(std::move(modul))
{
}

MagazynPomiaruBazy::~MagazynPomiaruBazy() = default;

bool MagazynPomiaruBazy::CzytajUstawienia(int idLoggera, TSterownikUstawienia& u)
{
    CzytajUstawieniaSterownika(*modul_, idLoggera, u);
    return u.ID_LOGGER == idLoggera && idLoggera != 0;
}

int MagazynPomiaruBazy::NumerKrokuPoNazwie(int idLoggera, const QString& nazwa)
{
    return ProcessStore(*modul_).NumerKrokuPoNazwie(nazwa, idLoggera);
}

FabrykaMagazynuPomiaru FabrykaMagazynuPomiaruBazy(const Tdm1& dm)
{
    const Tdm1* modul = &dm;
    return [modul]() -> std::unique_ptr<MagazynPomiaru> {
        return std::make_unique<MagazynPomiaruBazy>(modul->UtworzMagazyn());
    };
}

}  // namespace vyx

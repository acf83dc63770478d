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

MagazynPomiaruBazy::MagazynPomiaruBazy(UchwytBazy baza)
    : baza_(std::move(baza))
{
}

MagazynPomiaruBazy::~MagazynPomiaruBazy() = default;

TDataModule1& MagazynPomiaruBazy::modul()
{
    return baza_ ? baza_->modul() : *modul_;
}

bool MagazynPomiaruBazy::CzytajUstawienia(int idLoggera, TSterownikUstawienia& u)
{
    CzytajUstawieniaSterownika(modul(), idLoggera, u);
    return u.ID_LOGGER == idLoggera && idLoggera != 0;
}

int MagazynPomiaruBazy::NumerKrokuPoNazwie(int idLoggera, const QString& nazwa)
{
    return ProcessStore(modul()).NumerKrokuPoNazwie(nazwa, idLoggera);
}

void MagazynPomiaruBazy::odrzuc()
{
    if (baza_)
        baza_->odrzuc();
}

FabrykaMagazynuPomiaru FabrykaMagazynuPomiaruBazy(const Tdm1& dm)
{
    const Tdm1* modul = &dm;
    return [modul]() -> std::unique_ptr<MagazynPomiaru> {
        return std::make_unique<MagazynPomiaruBazy>(modul->UtworzMagazyn());
    };
}

FabrykaMagazynuPomiaru FabrykaMagazynuPomiaruBazy(std::shared_ptr<ZapasBazCzytnikow> zapas)
{
    return [zapas]() -> std::unique_ptr<MagazynPomiaru> {
        return std::make_unique<MagazynPomiaruBazy>(UchwytBazy(zapas->wez().release(), ZwrotBazyCzytnika{zapas}));
    };
}

}  // namespace vyx

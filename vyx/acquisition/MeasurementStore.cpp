/*
 * Gives a measurement access to controller settings and step numbers through a database module.
 * The module is either owned outright or borrowed through a handle, depending on the constructor,
 * and modul() hides the difference. The two factories at the end make one kind each.
 */
#include "vyx/acquisition/MeasurementStore.h"

#include "vyx/core/controllers/StoreControllerRoutines.h"
#include "vyx/core/db/TDataModule1.h"
#include "vyx/core/db/Tdm1.h"
#include "vyx/core/store/ProcessStore.h"

namespace vyx {

MeasurementStore::MeasurementStore(std::unique_ptr<TDataModule1> modul)
    : modul_(std::move(modul))
{
}

MeasurementStore::MeasurementStore(UchwytBazy baza)
    : baza_(std::move(baza))
{
}

MeasurementStore::~MeasurementStore() = default;

TDataModule1& MeasurementStore::modul()
{
    // Each constructor fills just one of the two members, so an empty handle means that modul_ is
    // the one to use.
    return baza_ ? baza_->modul() : *modul_;
}

bool MeasurementStore::CzytajUstawienia(int idLoggera, TSterownikUstawienia& u)
{
    CzytajUstawieniaSterownika(modul(), idLoggera, u);
    // Success needs the asked id to come back in the record; id 0 is refused even when it matches.
    return u.ID_LOGGER == idLoggera && idLoggera != 0;
}

int MeasurementStore::NumerKrokuPoNazwie(int idLoggera, const QString& nazwa)
{
    return ProcessStore(modul()).NumerKrokuPoNazwie(nazwa, idLoggera);
}

void MeasurementStore::odrzuc()
{
    // Acts on a borrowed store only; an owned module goes away with this object.
    if (baza_)
        baza_->odrzuc();
}

FabrykaMagazynuPomiaru FabrykaMagazynuPomiaruBazy(const Tdm1& dm)
{
    // The lambda keeps a plain pointer, so dm must outlive the factory.
    const Tdm1* modul = &dm;
    return [modul]() -> std::unique_ptr<MagazynPomiaru> {
        return std::make_unique<MeasurementStore>(modul->UtworzMagazyn(db::AttachmentRole::Worker));
    };
}

FabrykaMagazynuPomiaru FabrykaMagazynuPomiaruBazy(std::shared_ptr<ZapasBazCzytnikow> zapas)
{
    // The captured shared pointer keeps the reserve alive as long as the factory exists.
    return [zapas]() -> std::unique_ptr<MagazynPomiaru> {
        return std::make_unique<MeasurementStore>(UchwytBazy(zapas->wez().release(), ZwrotBazyCzytnika{zapas}));
    };
}

}  // namespace vyx

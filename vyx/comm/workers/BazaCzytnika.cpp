#include "vyx/comm/workers/BazaCzytnika.h"

#include <memory>

#include "common/platform/ProgramEnd.h"
#include "vyx/core/TextLogs.h"
#include "vyx/core/db/CallBound.h"
#include "vyx/core/db/OffThreadRelease.h"
#include "vyx/core/db/TDataModule1.h"

namespace vyx {

namespace {

// Closes a store let go of. On the window thread at the program's end (the cycle released, the
// last measurement thread freed) its detach runs on a thread of its own, which the end does not
// wait for.
void zamknijMagazyn(std::unique_ptr<BazaCzytnika> baza)
{
    if (!baza || !db::CallBound::onWindowThread() || !platform::programEnding())
        return;
    db::OffThreadRelease::run(
        [zamykana = std::shared_ptr<BazaCzytnika>(std::move(baza))]() mutable { zamykana.reset(); });
}

}  // namespace

BazaCzytnika::BazaCzytnika(std::unique_ptr<TDataModule1> modul)
    : modul_(std::move(modul))
    , pisarze_(std::make_unique<vyx::logread::KeptWriters>(*modul_))
{
}

BazaCzytnika::~BazaCzytnika()
{
    // The writers go before the connection their statements belong to.
    pisarze_.reset();
}

ZapasBazCzytnikow::ZapasBazCzytnikow(db::ConnectionParams parametry)
    : parametry_(std::move(parametry))
{
}

ZapasBazCzytnikow::~ZapasBazCzytnikow()
{
    zamknijMagazyn(std::move(zachowana_));
}

std::unique_ptr<BazaCzytnika> ZapasBazCzytnikow::wez()
{
    unsigned pokolenie = 0;
    {
        std::lock_guard lock(mutex_);
        if (zachowana_)
            return std::move(zachowana_);
        pokolenie = pokolenie_;
    }
    auto modul = std::make_unique<TDataModule1>(parametry_, db::AttachmentRole::Worker,
                                                [](const QString& t) { vyx::ZapiszRaportSystem(t); });
    modul->Polacz();
    auto baza = std::make_unique<BazaCzytnika>(std::move(modul));
    baza->pokolenie_ = pokolenie;
    return baza;
}

void ZapasBazCzytnikow::oddaj(std::unique_ptr<BazaCzytnika> baza)
{
    if (!baza || !baza->zdatna())
        return;
    std::unique_ptr<BazaCzytnika> nadmiar;
    std::lock_guard lock(mutex_);
    if (zachowana_ || baza->pokolenie_ != pokolenie_)
        nadmiar = std::move(baza);  // closed outside the lock
    else
        zachowana_ = std::move(baza);
}

void ZapasBazCzytnikow::zamknij()
{
    std::unique_ptr<BazaCzytnika> zamykana;
    {
        std::lock_guard lock(mutex_);
        zamykana = std::move(zachowana_);
        ++pokolenie_;
    }
    zamknijMagazyn(std::move(zamykana));
}

void ZwrotBazyCzytnika::operator()(BazaCzytnika* baza) const
{
    std::unique_ptr<BazaCzytnika> zwracana(baza);
    if (zapas)
        zapas->oddaj(std::move(zwracana));
}

}  // namespace vyx

#pragma once

#include <memory>

#include "vyx/app/ProgramBody.h"

class Tdm1;
class Tdm2;

namespace vyxapp {

// The program's database side on Firebird: the main module Tdm1 on "vyx3.gdb"
// with the schema upgrade chain, and Tdm2 on "DATALOG.gdb". Both database
// names come from the database folder of the settings (SciezkaBazy): a plain
// folder is opened by the embedded engine, "host:folder" on a server.
class FirebirdDatabaseParts : public DatabaseParts {
public:
    FirebirdDatabaseParts();
    ~FirebirdDatabaseParts() override;

    bool openMainDatabase(const vyx::ProcessSettings& process, const vyx::MainWindowSettings& settings) override;
    bool connectDatalog(const vyx::ProcessSettings& process, const vyx::MainWindowSettings& settings) override;
    void reportStartFailure(const QString& step, const std::exception& failure) override;
    void closeDatalog() override;
    void closeMainDatabase() override;

    // The main module's start also starts the FTP gateway when FTP has a row (the
    // running program); the folder set-up turns it off.
    bool uruchamiajBrameFtp = true;
    // This copy's key in PROCESY; empty: the computer's address (AdresIP). Tests that run
    // two copies on one computer give them two (see ProgramProbe).
    QString adresWDatalog;

    Tdm1* mainModule() const { return dm1_.get(); }
    Tdm2* datalogModule() const { return dm2_.get(); }

private:
    std::unique_ptr<Tdm1> dm1_;
    std::unique_ptr<Tdm2> dm2_;
};

}  // namespace vyxapp

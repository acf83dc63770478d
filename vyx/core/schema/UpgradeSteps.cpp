/*
 * Holds the whole upgrade path of the database as data: a list of numbered steps, each with its
 * schema actions and the warning to show on failure. Small helpers build column lists, tables with
 * keys and three kinds of step; buildSteps() strings them together once, and upgradeSteps() hands
 * out that one list. The chain walks the list as it stands, without sorting, so a new step goes at
 * the end with a higher number. A database that has recorded a version skips the steps up to it,
 * so a later change to a table needs a step of its own.
 */
#include "vyx/core/schema/UpgradeSteps.h"

#include "vyx/core/schema/UpgradeRoutines.h"

namespace schema {

namespace {

// These strings are set up when the program loads, and buildSteps() reads them, so upgradeSteps()
// must not be called from another file's static initialiser, which could run first. UNICODE_FSS
// takes up to three bytes a character: a column of this type declares up to 300 bytes of its row,
// one of kUnicode50 up to 150.
const QString kUnicode = QStringLiteral("VARCHAR(100) CHARACTER SET UNICODE_FSS");
const QString kUnicode50 = QStringLiteral("VARCHAR(50) CHARACTER SET UNICODE_FSS");
const QString kInteger = QStringLiteral("INTEGER");
// Used for key columns and others that must hold a value; the server accepts a primary key just on
// columns declared NOT NULL.
const QString kNotNullInteger = QStringLiteral("INTEGER NOT NULL");
const QString kSmallint = QStringLiteral("SMALLINT");
const QString kTimestamp = QStringLiteral("TIMESTAMP");

// Columns named by a pattern with %1 for the numbers first..last.
QList<ColumnDef> numbered(const QString& pattern, int first, int last, const QString& type)
{
    // The pattern "ID%1" with 9 and 12 gives ID9, ID10, ID11 and ID12. Both ends are included, the
    // numbers are not padded with zeros, and a first number above the last gives an empty list.
    QList<ColumnDef> columns;
    for (int n = first; n <= last; ++n)
        columns << ColumnDef{pattern.arg(n), type};
    return columns;
}

// Gives the listed names one common type and keeps their order, so the result can be extended with
// numbered() or further columns of another type, as steps 308 and 342 do.
QList<ColumnDef> sameType(const QStringList& names, const QString& type)
{
    QList<ColumnDef> columns;
    for (const QString& name : names)
        columns << ColumnDef{name, type};
    return columns;
}

// Wraps one column in a list for addColumns and fixes its last argument at true. A step that needs
// false there has to call addColumns itself, even for a single column.
SchemaAction addColumn(const QString& table, const QString& column, const QString& type)
{
    return SchemaAction::addColumns(table, {ColumnDef{column, type}}, true);
}

// A table and its named primary key.
QList<SchemaAction> keyedTable(const QString& table, const QList<ColumnDef>& columns, const QString& keyName,
                               const QStringList& keyColumns)
{
    // The table comes first because the key is a separate change made to an existing table. If the
    // run breaks off between the two, the step's version is unrecorded and both actions are
    // applied again at the next start, so the order must hold for a half-made table as well.
    // Constraint names are shared by the whole database, which is why each caller passes its own.
    return {SchemaAction::createTable(table, columns), SchemaAction::primaryKey(table, keyName, keyColumns)};
}

// Kind A steps (302 to 319) warn without the database's message.
UpgradeStep stepA(int version, const QList<SchemaAction>& actions, const QString& warning = {})
{
    // An empty warning selects the general text, and steps 305 to 307 pass one that names their
    // version. Step 320 is built here too. The other fields of UpgradeStep keep their defaults, so
    // a step that must differ, such as 304, changes them after this call.
    UpgradeStep step;
    step.version = version;
    step.actions = actions;
    step.warning = warning.isEmpty() ? QStringLiteral("Error while updating database !") : warning;
    return step;
}

// Kind B steps (321 to 358) add the message, except where noted.
UpgradeStep stepB(int version, const QList<SchemaAction>& actions, bool withMessage = true)
{
    // The flag sets two things that belong together: whether the database's message is added, and
    // the trailing space that parts it from the text. Steps 321, 323 and 324 pass false and get
    // the text without the space.
    UpgradeStep step;
    step.version = version;
    step.actions = actions;
    step.warning = withMessage ? QStringLiteral("Error while updating database ! ")
                               : QStringLiteral("Error while updating database !");
    step.warningWithMessage = withMessage;
    return step;
}

// Kind C steps (359 on) name their version in the warning.
UpgradeStep stepC(int version, const QList<SchemaAction>& actions)
{
    // The warning is derived from the version, so a new step needs no text of its own.
    UpgradeStep step;
    step.version = version;
    step.actions = actions;
    // Up to 362 the label has the form 3.xx: 359 gives 59 after the subtraction and so "3.59".
    // From 363 on the number stands as it is, "363". The padding to two digits would matter just
    // for versions below 310, where 305 would give "3.05".
    const QString label = version <= 362 ? QStringLiteral("3.%1").arg(version - 300, 2, 10, QLatin1Char('0'))
                                         : QString::number(version);
    step.warning = QStringLiteral("Error while updating database (%1)! ").arg(label);
    step.warningWithMessage = true;
    return step;
}

// Puts the steps together in the order they will run. Later steps build on earlier ones: they add
// columns to tables made before, replace keys and indexes, or copy rows between tables. Moving a
// step up can therefore make it refer to a table that does not exist yet.
QList<UpgradeStep> buildSteps()
{
    QList<UpgradeStep> steps;

    // The lowest number in the list, so a stored version of 301 or less makes the whole list due.
    // Keying the table by VALUE_NAME allows one value for a name.
    steps << stepA(302,
                   keyedTable(QStringLiteral("MY_STRINGS"),
                              {{QStringLiteral("VALUE_NAME"), QStringLiteral("VARCHAR(50) NOT NULL")},
                               {QStringLiteral("VALUE_STR"), QStringLiteral("VARCHAR(100)")}},
                              QStringLiteral("PK_MY_STRINGS"), {QStringLiteral("VALUE_NAME")}));

    {
        // Four fixed columns come first, then the loop adds 100 more, which makes 104 in the SETUP
        // table. ID_LOGGER alone is the key, so a logger has at most one row.
        QList<ColumnDef> columns{{QStringLiteral("ID_LOGGER"), kNotNullInteger},
                                 {QStringLiteral("DT_RECEIVE"), kTimestamp},
                                 {QStringLiteral("DT_SEND"), kTimestamp},
                                 {QStringLiteral("DT_MODIFIED"), kTimestamp}};
        // Built by hand because numbered() does not pad: here 7 becomes F07 and the names run from
        // F00 to F99. Code that puts such a column name together has to pad in the same way.
        for (int n = 0; n <= 99; ++n)
            columns << ColumnDef{QStringLiteral("F%1").arg(n, 2, 10, QLatin1Char('0')), kInteger};
        steps << stepA(
            303,
            keyedTable(QStringLiteral("SETUP"), columns, QStringLiteral("PK_SETUP"), {QStringLiteral("ID_LOGGER")}));
    }

    {
        // Kept in a variable because stepA() has no parameter for recordsVersion, which is changed
        // below.
        UpgradeStep step = stepA(
            304,
            {SchemaAction::addColumns(
                QStringLiteral("LOGGERS"),
                sameType({QStringLiteral("READ_ALARM"), QStringLiteral("READ_ALARM_NUMBER")}, kSmallint), true)});
        // The stored version stays at 303 after this step and moves on when 305 records its own.
        // Should 305 fail, the next start runs 304 again as well, so its actions must bear being
        // repeated on columns that already exist.
        step.recordsVersion = false;
        steps << step;
    }

    // Steps 305 to 307 create the three alarm tables and name their version in the warning, unlike
    // the other steps made by stepA(). LEVEL_EMAIL is the one column here that may stay null; a
    // level without a name or time is refused by the server.
    steps << stepA(305,
                   keyedTable(QStringLiteral("ALARM_LEVELS"),
                              {{QStringLiteral("LEVEL_NUMBER"), kNotNullInteger},
                               {QStringLiteral("LEVEL_NAME"), QStringLiteral("VARCHAR(50) NOT NULL")},
                               {QStringLiteral("LEVEL_TIME"), kNotNullInteger},
                               {QStringLiteral("LEVEL_EMAIL"), QStringLiteral("VARCHAR(50)")}},
                              QStringLiteral("PK_ALARM_LEVELS"), {QStringLiteral("LEVEL_NUMBER")}),
                   QStringLiteral("Error while updating database (3.05)!"));
    // The key is made of both columns, so a logger can have several levels and a level several
    // loggers, but the same pair can be stored once.
    steps << stepA(
        306,
        keyedTable(QStringLiteral("ALARM_SET"),
                   {{QStringLiteral("ID_LOGGER"), kNotNullInteger}, {QStringLiteral("LEVEL_NUMBER"), kNotNullInteger}},
                   QStringLiteral("PK_ALARM_SET"), {QStringLiteral("ID_LOGGER"), QStringLiteral("LEVEL_NUMBER")}),
        QStringLiteral("Error while updating database (3.06)!"));
    // The time is not part of the key: a logger holds one row for an alarm number, and a second
    // event with that number has to replace the first or be refused. A row also needs its time and
    // its EMAIL value at insert, since both are NOT NULL.
    steps << stepA(307,
                   keyedTable(QStringLiteral("ALARM_EVENTS"),
                              {{QStringLiteral("ID_LOGGER"), kNotNullInteger},
                               {QStringLiteral("ALARM_NUMBER"), kNotNullInteger},
                               {QStringLiteral("MY_DT"), QStringLiteral("TIMESTAMP NOT NULL")},
                               {QStringLiteral("EMAIL"), kNotNullInteger}},
                              QStringLiteral("PK_ALARM_EVENTS"),
                              {QStringLiteral("ID_LOGGER"), QStringLiteral("ALARM_NUMBER")}),
                   QStringLiteral("Error while updating database (3.07)!"));

    {
        // Three named columns and READ_ID1 to READ_ID8 go into one action, eleven SMALLINT columns
        // in all.
        QList<ColumnDef> columns = sameType({QStringLiteral("READ_TEMPBAR"), QStringLiteral("READ_OPERATOR_LOGGED"),
                                             QStringLiteral("READ_ID_SELECTED")},
                                            kSmallint);
        columns << numbered(QStringLiteral("READ_ID%1"), 1, 8, kSmallint);
        steps << stepA(308, {SchemaAction::addColumns(QStringLiteral("LOGGERS"), columns, true)});
    }
    steps << stepA(309, {addColumn(QStringLiteral("PROCES_DATA_026"), QStringLiteral("TEMP_BAR"), kSmallint)});
    steps << stepA(310, {addColumn(QStringLiteral("PROCES_MAIN"), QStringLiteral("OPERATOR"), kSmallint)});
    // ID1 to ID8 arrive here and ID9 to ID12 in step 327 with the same type. Code that loops over
    // twelve of them needs a schema of at least 327.
    steps << stepA(
        311,
        {SchemaAction::addColumns(QStringLiteral("PROCES_MAIN"),
                                  numbered(QStringLiteral("ID%1"), 1, 8, QStringLiteral("VARCHAR(128)")), true)});
    // Lets the server find the rows of one process without reading the whole of PROCES_DATA_026.
    steps << stepA(312,
                   {SchemaAction::index(QStringLiteral("PROCES_DATA_026"), QStringLiteral("PROCES_DATA_026_IDX1"),
                                        {QStringLiteral("ID_PROCES")})});
    // This index holds ID_LOGGER alone for the time being: step 341 uses the same name for an
    // index on other columns, so a database that has gone through both no longer has this form.
    steps << stepA(313,
                   {SchemaAction::index(QStringLiteral("PROCES_MAIN"), QStringLiteral("PROCES_MAIN_IDX1"),
                                        {QStringLiteral("ID_LOGGER")})});
    {
        // The order matters: the routine counts and fills rows, so the table must exist, and the
        // key is set while the table is still empty. On a repeat the routine finds rows and leaves
        // them as they are, which keeps names a user has changed since.
        QList<SchemaAction> actions
            = keyedTable(QStringLiteral("KEV120_OPERATORS"),
                         {{QStringLiteral("ID_OPERATOR"), kNotNullInteger},
                          {QStringLiteral("OPERATOR_NAME"), QStringLiteral("VARCHAR(16) NOT NULL")},
                          {QStringLiteral("OPERATOR_CODE"), QStringLiteral("VARCHAR(16)")},
                          {QStringLiteral("OPERATOR_PIN"), QStringLiteral("VARCHAR(4)")},
                          {QStringLiteral("OPERATOR_ACTIVE"), kSmallint}},
                         QStringLiteral("PK_KEV120_OPERATORS"), {QStringLiteral("ID_OPERATOR")});
        actions << SchemaAction::routine(QStringLiteral("default KEV-120 operators"), fillDefaultKevOperators);
        steps << stepA(314, actions);
    }
    {
        // The key pairs ID1_ID8 with ID_NUMBER, so the same ID_NUMBER can occur again under
        // another ID1_ID8 value. ID_CODE is outside the key and may be null.
        QList<SchemaAction> actions
            = keyedTable(QStringLiteral("KEV120_ID1_ID8"),
                         {{QStringLiteral("ID1_ID8"), kNotNullInteger},
                          {QStringLiteral("ID_NUMBER"), kNotNullInteger},
                          {QStringLiteral("ID_CODE"), QStringLiteral("VARCHAR(16)")},
                          {QStringLiteral("ID_NAME"), QStringLiteral("VARCHAR(16)")},
                          {QStringLiteral("ID_ACTIVE"), kSmallint}},
                         QStringLiteral("PK_KEV120_ID"), {QStringLiteral("ID1_ID8"), QStringLiteral("ID_NUMBER")});
        actions << SchemaAction::index(QStringLiteral("KEV120_ID1_ID8"), QStringLiteral("ID_NAME_IDX1"),
                                       {QStringLiteral("ID_CODE")});
        steps << stepA(315, actions);
    }
    steps << stepA(316, {addColumn(QStringLiteral("LOGGERS"), QStringLiteral("READ_MAX_PAGE_NUM_KEV120"), kSmallint)});
    // With ID1_ID8 in front, the index serves a search for a code within one ID1_ID8 value; a
    // search by ID_CODE alone is served by the index from step 315.
    steps << stepA(317,
                   {SchemaAction::index(QStringLiteral("KEV120_ID1_ID8"), QStringLiteral("KEV120_ID_CODE"),
                                        {QStringLiteral("ID1_ID8"), QStringLiteral("ID_CODE")}, true)});
    steps << stepA(
        318,
        {addColumn(QStringLiteral("LOGGERS"), QStringLiteral("READ_OPERATOR_KEV"), QStringLiteral("VARCHAR(16)"))});
    // READ_KEV_ID1 to READ_KEV_ID8; step 329 brings 9 to 12 with the same type, in line with the
    // ID columns of PROCES_MAIN.
    steps << stepA(319,
                   {SchemaAction::addColumns(
                       QStringLiteral("LOGGERS"),
                       numbered(QStringLiteral("READ_KEV_ID%1"), 1, 8, QStringLiteral("VARCHAR(128)")), true)});

    // Users get operator numbers, and later users get theirs from a generator.
    steps << stepA(320,
                   {addColumn(QStringLiteral("USER_VYX"), QStringLiteral("ID_OPERATOR"), kInteger),
                    SchemaAction::generator(QStringLiteral("GEN_ID_OPERATOR")),
                    SchemaAction::routine(QStringLiteral("number the users"), numberUsers),
                    SchemaAction::trigger(QStringLiteral("SET_ID_OPERATOR"),
                                          QStringLiteral("CREATE TRIGGER SET_ID_OPERATOR FOR USER_VYX\n"
                                                         "ACTIVE BEFORE INSERT POSITION 0\n"
                                                         "AS\n"
                                                         "BEGIN\n"
                                                         "if (new.id_OPERATOR is null) then\n"
                                                         "New.ID_OPERATOR = gen_id( GEN_ID_OPERATOR, 1);\n"
                                                         "END")),
                    SchemaAction::routine(QStringLiteral("operator generator"), raiseOperatorGenerator)});

    // The first step made by stepB(). The false at the end belongs to stepB() and leaves the
    // database's message out of the warning; the false before it belongs to addColumns.
    steps << stepB(321,
                   {SchemaAction::addColumns(QStringLiteral("PROCES_DATA_026"),
                                             sameType({QStringLiteral("TEMP_PLYTY"), QStringLiteral("TEMP_DYMU"),
                                                       QStringLiteral("TEMP_KOM_MOKRY"), QStringLiteral("TEMP_K6")},
                                                      kSmallint),
                                             false)},
                   false);
    {
        // One column list and one key serve two tables, so programs and steps start out with the
        // same layout. They part later: 344 and 364 extend NAZWY_PROGRAMOW, while 358 and 361
        // widen the key of NAZWY_KROKOW.
        const QList<ColumnDef> names{{QStringLiteral("ID_LOGGER"), kNotNullInteger},
                                     {QStringLiteral("NR_PROGRAMU"), kNotNullInteger},
                                     {QStringLiteral("NAZWA_PROG"), kUnicode}};
        const QStringList key{QStringLiteral("ID_LOGGER"), QStringLiteral("NR_PROGRAMU")};
        // Four actions in a row, table and key for each of the two. The key names must differ
        // although the columns are the same.
        steps << stepB(322,
                       keyedTable(QStringLiteral("NAZWY_PROGRAMOW"), names, QStringLiteral("PK_NAZWY_PROG"), key)
                           + keyedTable(QStringLiteral("NAZWY_KROKOW"), names, QStringLiteral("PK_NAZWY_KROK"), key));
    }
    steps << stepB(323, {addColumn(QStringLiteral("PROCES_DATA_026"), QStringLiteral("SET_TEMP_BAR"), kSmallint)},
                   false);
    // K7 to K12, six columns in one action.
    steps << stepB(324,
                   {SchemaAction::addColumns(QStringLiteral("PROCES_DATA_026"),
                                             numbered(QStringLiteral("K%1"), 7, 12, kSmallint), false)},
                   false);
    // Three tables in six actions: operators, groups, and the membership that links them.
    // OPERATORZY is keyed by controller and operator, so the same operator number can mean
    // different people on two controllers, while OPER_W_GR has no controller column. The version
    // is recorded after the sixth action; a failure in the last table makes the next start go
    // through the first two again.
    steps << stepB(
        325,
        keyedTable(QStringLiteral("OPERATORZY"),
                   {{QStringLiteral("ID_STEROWNIKA"), kNotNullInteger},
                    {QStringLiteral("ID_OPERATOR"), kNotNullInteger},
                    {QStringLiteral("NAZWA"), kUnicode}},
                   QStringLiteral("PK_OPERATOR"), {QStringLiteral("ID_STEROWNIKA"), QStringLiteral("ID_OPERATOR")})
            + keyedTable(QStringLiteral("GRUPY_OPER"),
                         {{QStringLiteral("ID_GRUPY"), kNotNullInteger}, {QStringLiteral("NAZWA"), kUnicode}},
                         QStringLiteral("PK_GRUPY_OPER"), {QStringLiteral("ID_GRUPY")})
            + keyedTable(QStringLiteral("OPER_W_GR"),
                         {{QStringLiteral("ID_GRUPY"), kNotNullInteger},
                          {QStringLiteral("ID_OPERATOR"), kNotNullInteger},
                          {QStringLiteral("NAZWA"), kUnicode}},
                         QStringLiteral("PK_OPE_W_GR"), {QStringLiteral("ID_GRUPY"), QStringLiteral("ID_OPERATOR")}));
    // The same pattern as the operator groups of step 325: a group table and a membership table
    // keyed by group and member, so a program can be in several groups but just once in each.
    steps << stepB(326,
                   keyedTable(QStringLiteral("GRUPY_PROGRAMOW"),
                              {{QStringLiteral("ID_GRUPY"), kNotNullInteger}, {QStringLiteral("NAZWA"), kUnicode}},
                              QStringLiteral("PK_GRUPY_PROG"), {QStringLiteral("ID_GRUPY")})
                       + keyedTable(QStringLiteral("PROG_W_GR"),
                                    {{QStringLiteral("ID_GRUPY"), kNotNullInteger},
                                     {QStringLiteral("ID_PROGRAMU"), kNotNullInteger},
                                     {QStringLiteral("NAZWA"), kUnicode}},
                                    QStringLiteral("PK_PROG_W_GR"),
                                    {QStringLiteral("ID_GRUPY"), QStringLiteral("ID_PROGRAMU")}));
    {
        // The largest step so far, with eight actions: two that add columns and three tables with
        // their keys. Collecting them in a list keeps the order visible; a repeat starts from the
        // first action again.
        QList<SchemaAction> actions{
            SchemaAction::addColumns(QStringLiteral("PROCES_MAIN"),
                                     numbered(QStringLiteral("ID%1"), 9, 12, QStringLiteral("VARCHAR(128)")), false)};
        // One named column followed by DLUGOSC_PODZIAL_1 to DLUGOSC_PODZIAL_8, nine INTEGER
        // columns for LOGGERS.
        QList<ColumnDef> loggers{{QStringLiteral("PODZIEL_ID_WYROBU"), kInteger}};
        loggers << numbered(QStringLiteral("DLUGOSC_PODZIAL_%1"), 1, 8, kInteger);
        actions << SchemaAction::addColumns(QStringLiteral("LOGGERS"), loggers, false);
        actions << keyedTable(QStringLiteral("GRUPY_IDENTYFIKATOROW"),
                              {{QStringLiteral("ID_GRUPY"), kNotNullInteger}, {QStringLiteral("NAZWA"), kUnicode}},
                              QStringLiteral("PK_GRUPY_IDENT"), {QStringLiteral("ID_GRUPY")});
        // ID_NAGLOWEK may be null and is not in the key, so an identifier can be in a group once,
        // whatever its header. Step 334 lifts that limit with a second table, IDENT_W_GR2, and
        // copies these rows into it.
        actions << keyedTable(QStringLiteral("IDENT_W_GR"),
                              {{QStringLiteral("ID_GRUPY"), kNotNullInteger},
                               {QStringLiteral("IDENTYFIKATOR"), QStringLiteral("VARCHAR(30) NOT NULL")},
                               {QStringLiteral("ID_NAGLOWEK"), kInteger},
                               {QStringLiteral("NAZWA"), kUnicode}},
                              QStringLiteral("PK_IDENT_W_GR"),
                              {QStringLiteral("ID_GRUPY"), QStringLiteral("IDENTYFIKATOR")});
        // No foreign key ties ID_NAGLOWEK in IDENT_W_GR to this table, so the server does not
        // check that a header number exists here.
        actions << keyedTable(QStringLiteral("IDENT_NAGLOWKI"),
                              {{QStringLiteral("ID_NAGLOWEK"), kNotNullInteger},
                               {QStringLiteral("NAZWA"), QStringLiteral("VARCHAR(100)")}},
                              QStringLiteral("PK_NAGL_IDENT"), {QStringLiteral("ID_NAGLOWEK")});
        steps << stepB(327, actions);
    }
    // The kind of identifier is free text in RODZAJ and not part of the key. Step 334 creates
    // IDENTYFIKATORY2, where a number, ID_RODZAJ, takes its place and joins the key; no step
    // copies rows from this table to that one.
    steps << stepB(
        328,
        keyedTable(QStringLiteral("IDENTYFIKATORY"),
                   {{QStringLiteral("ID_LOGGER"), kNotNullInteger},
                    {QStringLiteral("IDENTYFIKATOR"), QStringLiteral("VARCHAR(30) CHARACTER SET UNICODE_FSS NOT NULL")},
                    {QStringLiteral("RODZAJ"), kUnicode},
                    {QStringLiteral("NAZWA"), kUnicode}},
                   QStringLiteral("PK_IDENTYFIKACJA"), {QStringLiteral("ID_LOGGER"), QStringLiteral("IDENTYFIKATOR")}));
    steps << stepB(329,
                   {SchemaAction::addColumns(
                       QStringLiteral("LOGGERS"),
                       numbered(QStringLiteral("READ_KEV_ID%1"), 9, 12, QStringLiteral("VARCHAR(128)")), false)});
    // Twelve columns on each of two tables, with equal names so a group's settings and a logger's
    // line up by number. At up to 300 bytes a column, each table's row grows by up to 3600 bytes,
    // which counts towards the server's limit on row size.
    steps << stepB(330,
                   {SchemaAction::addColumns(QStringLiteral("GRUPY_IDENTYFIKATOROW"),
                                             numbered(QStringLiteral("RODZAJ_ID%1"), 1, 12, kUnicode), false),
                    SchemaAction::addColumns(QStringLiteral("LOGGERS"),
                                             numbered(QStringLiteral("RODZAJ_ID%1"), 1, 12, kUnicode), false)});
    // No step has the number 331. The gap does not matter to the chain, which compares versions
    // with "greater than": a database at 330 goes on with 332.
    steps << stepB(332, {addColumn(QStringLiteral("PROCES_DATA_026"), QStringLiteral("PHASE"), kInteger)});
    steps << stepB(
        333,
        {SchemaAction::addColumns(
            QStringLiteral("LOGGERS"),
            sameType({QStringLiteral("READ_CYCLETIME_INT"), QStringLiteral("READ_SETCYCLETIME_INT")}, kInteger),
            false)});
    {
        // ID_NAGLOWEK1 to ID_NAGLOWEK12 stand beside the RODZAJ_ID columns of step 330, on the
        // same two tables and with the same numbers.
        QList<SchemaAction> actions{
            SchemaAction::addColumns(QStringLiteral("LOGGERS"),
                                     numbered(QStringLiteral("ID_NAGLOWEK%1"), 1, 12, kInteger), false),
            SchemaAction::addColumns(QStringLiteral("GRUPY_IDENTYFIKATOROW"),
                                     numbered(QStringLiteral("ID_NAGLOWEK%1"), 1, 12, kInteger), false)};
        // ID_NAGLOWEK is part of the key here, so one identifier can be in a group under several
        // headers. A key column cannot be null, which is why the copy below turns a missing header
        // into 0.
        actions << keyedTable(
            QStringLiteral("IDENT_W_GR2"),
            {{QStringLiteral("ID_GRUPY"), kNotNullInteger},
             {QStringLiteral("IDENTYFIKATOR"), QStringLiteral("VARCHAR(30) NOT NULL")},
             {QStringLiteral("ID_NAGLOWEK"), kNotNullInteger},
             {QStringLiteral("NAZWA"), kUnicode}},
            QStringLiteral("PK_IDENT_W_GR2"),
            {QStringLiteral("ID_GRUPY"), QStringLiteral("IDENTYFIKATOR"), QStringLiteral("ID_NAGLOWEK")});
        // Starts out empty. With ID_RODZAJ in the key, a logger can hold the same identifier once
        // for each kind.
        actions << keyedTable(
            QStringLiteral("IDENTYFIKATORY2"),
            {{QStringLiteral("ID_LOGGER"), kNotNullInteger},
             {QStringLiteral("IDENTYFIKATOR"), QStringLiteral("VARCHAR(30) CHARACTER SET UNICODE_FSS NOT NULL")},
             {QStringLiteral("ID_RODZAJ"), kNotNullInteger},
             {QStringLiteral("NAZWA"), kUnicode}},
            QStringLiteral("PK_IDENTYFIKACJA2"),
            {QStringLiteral("ID_LOGGER"), QStringLiteral("IDENTYFIKATOR"), QStringLiteral("ID_RODZAJ")});
        // Comes after the table and its key, because it writes to IDENT_W_GR2 and relies on the
        // key's three columns to tell which rows are there. The old table keeps its rows. As an
        // example, group 2 with identifier A1 and a null header becomes the row 2, A1, 0.
        actions << SchemaAction::routine(QStringLiteral("copy identifier groups"), copyIdentifierGroups);
        steps << stepB(334, actions);
    }
    {
        // Two unrelated changes share this step, so they also share its version: if the
        // KONFIGURACJA table fails, the columns of LOGGERS are gone through again at the next
        // start.
        QList<SchemaAction> actions{
            SchemaAction::addColumns(QStringLiteral("LOGGERS"),
                                     sameType({QStringLiteral("HLS_IDENT_STARY"), QStringLiteral("HLS_IDENT_PREFIX"),
                                               QStringLiteral("HLS_IDENT_PREFIX_DL")},
                                              kInteger),
                                     false)};
        actions << keyedTable(
            QStringLiteral("KONFIGURACJA"),
            {{QStringLiteral("NR_KONFIG"), kNotNullInteger}, {QStringLiteral("CZAS_SERWERA"), kTimestamp}},
            QStringLiteral("PK_KONFIGURACJA"), {QStringLiteral("NR_KONFIG")});
        steps << stepB(335, actions);
    }
    // The number sits inside the name here: KANAL1_NAZWA to KANAL12_NAZWA. Step 339 adds the
    // thirteenth.
    steps << stepB(336,
                   {SchemaAction::addColumns(QStringLiteral("LOGGERS"),
                                             numbered(QStringLiteral("KANAL%1_NAZWA"), 1, 12, kUnicode50), false)});
    // An alarm's name belongs to one logger: alarm 5 can have a different name on each of them.
    steps << stepB(337,
                   keyedTable(QStringLiteral("NAZWY_ALARMOW"),
                              {{QStringLiteral("ID_LOGGER"), kNotNullInteger},
                               {QStringLiteral("NR_ALARMU"), kNotNullInteger},
                               {QStringLiteral("NAZWA_AL"), kUnicode}},
                              QStringLiteral("PK_NAZWY_AL"),
                              {QStringLiteral("ID_LOGGER"), QStringLiteral("NR_ALARMU")}));
    // NR alone is the key, and no step gives it a generator or a trigger as FTP has in step 357,
    // so an insert has to bring a number that is not in use. Searches by logger and date get their
    // index in step 369.
    steps << stepB(338,
                   keyedTable(QStringLiteral("DZIALANIA_OPER"),
                              {{QStringLiteral("NR"), kNotNullInteger},
                               {QStringLiteral("ID_LOGGER"), kInteger},
                               {QStringLiteral("DATA"), kTimestamp},
                               {QStringLiteral("NR_MENU"), kInteger},
                               {QStringLiteral("OPERATOR"), kInteger}},
                              QStringLiteral("PK_DZIALANIA"), {QStringLiteral("NR")}));
    // A channel added after step 336 had been recorded in some databases has to come this way:
    // extending the range in 336 would reach just those that have not run it yet.
    steps << stepB(339, {addColumn(QStringLiteral("LOGGERS"), QStringLiteral("KANAL13_NAZWA"), kUnicode50)});
    steps << stepB(340, {addColumn(QStringLiteral("PROCES_DATA_026"), QStringLiteral("ALARM_HLS"), kInteger)});
    // Takes the index name of step 313 for other columns, START_DT first. That serves searches by
    // date across the loggers, but not those for one logger, which step 369 provides for. A new
    // database goes through both forms in one run.
    steps << stepB(341,
                   {SchemaAction::index(QStringLiteral("PROCES_MAIN"), QStringLiteral("PROCES_MAIN_IDX1"),
                                        {QStringLiteral("START_DT"), QStringLiteral("ID_LOGGER")}, false, true)});
    {
        // Six INTEGER limits and TYP_WARTOSCI1 to TYP_WARTOSCI3 as SMALLINT, nine columns in one
        // action.
        QList<ColumnDef> columns = sameType({QStringLiteral("MAXK1"), QStringLiteral("MAXK2"), QStringLiteral("MAXK3"),
                                             QStringLiteral("MINK1"), QStringLiteral("MINK2"), QStringLiteral("MINK3")},
                                            kInteger);
        columns << numbered(QStringLiteral("TYP_WARTOSCI%1"), 1, 3, kSmallint);
        steps << stepB(342, {SchemaAction::addColumns(QStringLiteral("LOGGERS"), columns, false)});
    }
    steps << stepB(343, {addColumn(QStringLiteral("LOGGERS"), QStringLiteral("OSTATNI_ODCZYT_REJ"), kTimestamp)});
    {
        // One list for both tables keeps the two columns alike in the program names and in the
        // group membership. Should the second table fail, the first already has its columns when
        // the step is run again.
        const QList<ColumnDef> columns = sameType({QStringLiteral("SZAC_CZAS"), QStringLiteral("ODCHYLKA")}, kInteger);
        steps << stepB(344,
                       {SchemaAction::addColumns(QStringLiteral("PROG_W_GR"), columns, false),
                        SchemaAction::addColumns(QStringLiteral("NAZWY_PROGRAMOW"), columns, false)});
    }
    // IKONAP1 to IKONAP32, one INTEGER column each.
    steps << stepB(345,
                   {SchemaAction::addColumns(QStringLiteral("LOGGERS"),
                                             numbered(QStringLiteral("IKONAP%1"), 1, 32, kInteger), false)});
    steps << stepB(346, {addColumn(QStringLiteral("PROCES_MAIN"), QStringLiteral("ZATWIERDZONY"), kInteger)});
    // Goes up to 13 at once, because the thirteenth channel has existed since step 339;
    // KANAL1_JEDN then matches KANAL1_NAZWA and so on to the end.
    steps << stepB(347,
                   {SchemaAction::addColumns(QStringLiteral("LOGGERS"),
                                             numbered(QStringLiteral("KANAL%1_JEDN"), 1, 13, kUnicode50), false)});
    steps << stepB(348, {addColumn(QStringLiteral("LOGGERS"), QStringLiteral("AUTO_SYNCHR_TIME"), kInteger)});
    steps << stepB(349,
                   {SchemaAction::addColumns(
                       QStringLiteral("PROCES_DATA_026"),
                       sameType({QStringLiteral("LICZNIK1"), QStringLiteral("LICZNIK2")}, kInteger), false)});
    steps << stepB(350, {addColumn(QStringLiteral("LOGGERS"), QStringLiteral("LD_CONTROL"), kInteger)});
    // NUMERIC(10,2) stores a decimal number with two places, such as 12.50, exactly; the measured
    // columns added to this table by other steps are whole numbers.
    steps << stepB(
        351, {addColumn(QStringLiteral("PROCES_DATA_026"), QStringLiteral("F_P"), QStringLiteral("NUMERIC(10,2)"))});
    steps << stepB(352,
                   {SchemaAction::addColumns(
                       QStringLiteral("LOGGERS"),
                       sameType({QStringLiteral("TYP_PRODUKTU"), QStringLiteral("NUMER_PRODUKTU")}, kInteger), false)});
    steps << stepB(353, {addColumn(QStringLiteral("LOGGERS"), QStringLiteral("READ_SETTEMPBAR"), kSmallint)});
    // The key allows one row for a pair of ID_STER and ID_PROC_STER, so new set values have to
    // update that row; the table keeps no history. The value columns may be null, which lets a row
    // exist before all its values are known.
    steps << stepB(354,
                   keyedTable(QStringLiteral("AKTUALNE_ZADANE"),
                              {{QStringLiteral("ID_STER"), kNotNullInteger},
                               {QStringLiteral("ID_PROC_STER"), kNotNullInteger},
                               {QStringLiteral("SET_CYCL_MIN"), kSmallint},
                               {QStringLiteral("SET_TEMPERATURE"), kSmallint},
                               {QStringLiteral("SET_HUMIDITY"), kSmallint},
                               {QStringLiteral("CYCLE"), kSmallint},
                               {QStringLiteral("SET_TEMP_BAR"), kSmallint},
                               {QStringLiteral("PHASE"), kInteger}},
                              QStringLiteral("PK_AKTUALNE_ZADANES"),
                              {QStringLiteral("ID_STER"), QStringLiteral("ID_PROC_STER")}));
    // A step of its own although the table is just one step old: a database that has recorded 354
    // does not run it again and would miss a column added there.
    steps << stepB(355, {addColumn(QStringLiteral("AKTUALNE_ZADANE"), QStringLiteral("CZAS_ZMIANY"), kTimestamp)});
    // The three key columns together mark an event, so a second one of the same type, on the same
    // controller and with the same timestamp, is refused. DANE is a binary BLOB (SUB_TYPE 0),
    // whose bytes the server does not convert between character sets.
    steps << stepB(
        356,
        keyedTable(QStringLiteral("QVEX700_LOG"),
                   {{QStringLiteral("ID_STEROWNIKA"), kNotNullInteger},
                    {QStringLiteral("DATA"), QStringLiteral("TIMESTAMP NOT NULL")},
                    {QStringLiteral("TYP_ZDARZENIA"), kNotNullInteger},
                    {QStringLiteral("OPIS_TYPU"), QStringLiteral("VARCHAR(50)")},
                    {QStringLiteral("OPIS_TYPU2"), QStringLiteral("VARCHAR(50)")},
                    {QStringLiteral("DANE"), QStringLiteral("BLOB SUB_TYPE 0 SEGMENT SIZE 80")}},
                   QString(),  // the server names this key
                   {QStringLiteral("ID_STEROWNIKA"), QStringLiteral("DATA"), QStringLiteral("TYP_ZDARZENIA")}));
    {
        // The trigger's text names both GEN_FTP_ID and the FTP table, so these two come before it.
        // An insert that leaves FTP_ID null gets the next number from the generator, and one that
        // brings its own number keeps it. LOGGERS.FTP_ID is a plain nullable column: no foreign
        // key makes the server check that the FTP row exists.
        QList<SchemaAction> actions{
            SchemaAction::generator(QStringLiteral("GEN_FTP_ID")),
            SchemaAction::createTable(
                QStringLiteral("FTP"),
                {{QStringLiteral("FTP_ID"), kNotNullInteger},
                 {QStringLiteral("FTP_SESSION_NAME"), QStringLiteral("VARCHAR(100) CHARACTER SET WIN1250")},
                 {QStringLiteral("FTP_HOST"), QStringLiteral("VARCHAR(50) CHARACTER SET ASCII")},
                 {QStringLiteral("FTP_USER"), QStringLiteral("VARCHAR(50) CHARACTER SET WIN1250")},
                 {QStringLiteral("FTP_PASSWORD"), QStringLiteral("VARCHAR(100) CHARACTER SET ASCII")},
                 {QStringLiteral("FTP_BASE_DIRECTORY"), QStringLiteral("VARCHAR(50) CHARACTER SET WIN1250")},
                 {QStringLiteral("FTP_KEEP_DATA_DAYS"), kInteger}}),
            SchemaAction::trigger(QStringLiteral("SET_FTP_ID"),
                                  QStringLiteral("CREATE TRIGGER SET_FTP_ID FOR FTP ACTIVE BEFORE INSERT "
                                                 "POSITION 0 AS begin  if (New.ftp_id is null ) then  "
                                                 "New.ftp_id = gen_id( GEN_FTP_ID, 1); end ")),
            SchemaAction::primaryKey(QStringLiteral("FTP"), QStringLiteral("PK_FTP"), {QStringLiteral("FTP_ID")}),
            SchemaAction::addColumns(QStringLiteral("LOGGERS"),
                                     {{QStringLiteral("FTP_ID"), kInteger},
                                      {QStringLiteral("FTP_LAST_ACTIVITY_DT"), kTimestamp},
                                      {QStringLiteral("FTP_DIR"), QStringLiteral("VARCHAR(50)")}},
                                     true)};
        steps << stepB(357, actions);
    }
    {
        // NAZWY_PROGRAMOW.ID_PROCES is indexed here but never created by an
        // earlier step: it is added first, existing names becoming global (0).
        UpgradeStep step
            = stepB(358,
                    {SchemaAction::addFilledNotNullColumn(QStringLiteral("NAZWY_PROGRAMOW"),
                                                          {QStringLiteral("ID_PROCES"), kInteger}, 0),
                     SchemaAction::index(QStringLiteral("NAZWY_PROGRAMOW"), QStringLiteral("NAZWY_PROGRAMOW_IDX1"),
                                         {QStringLiteral("ID_LOGGER"), QStringLiteral("ID_PROCES")}),
                     SchemaAction::addFilledNotNullColumn(QStringLiteral("NAZWY_KROKOW"),
                                                          {QStringLiteral("ID_PROCES"), kInteger}, 0),
                     SchemaAction::primaryKey(
                         QStringLiteral("NAZWY_KROKOW"), QStringLiteral("PK_NAZWY_KROK"),
                         {QStringLiteral("ID_LOGGER"), QStringLiteral("NR_PROGRAMU"), QStringLiteral("ID_PROCES")}),
                     SchemaAction::index(QStringLiteral("NAZWY_KROKOW"), QStringLiteral("NAZWY_KROKOW_IDX1"),
                                         {QStringLiteral("ID_LOGGER"), QStringLiteral("ID_PROCES")})});
        // Replaces the general text of stepB() with one that names the version. The trailing space
        // has to stay, because warningWithMessage is still true and the database's message
        // follows.
        step.warning = QStringLiteral("Error while updating database (3.58)! ");
        steps << step;
    }

    // From here on stepC() writes the warning, "3.59" for this step. LAN_IP has room for 15
    // characters, just enough for the longest dotted IPv4 address, such as 255.255.255.255.
    steps << stepC(359,
                   {SchemaAction::addColumns(QStringLiteral("LOGGERS"),
                                             {{QStringLiteral("NUMER_SERYJNY"), kInteger},
                                              {QStringLiteral("LAN_ACTIVE"), kInteger},
                                              {QStringLiteral("LAN_IP"), QStringLiteral("VARCHAR(15)")}},
                                             true)});
    steps << stepC(360, {addColumn(QStringLiteral("LOGGERS"), QStringLiteral("TKS026"), kInteger)});
    // Widens the key of NAZWY_KROKOW once more, from the three columns of step 358 to four, under
    // the same name. The column is added and filled with 0 first, since a key column cannot hold
    // null; existing rows stay unique because their first three columns already were. The trigger
    // then lets an insert that does not mention ID_DATA go on working: it sets 0 before the server
    // checks NOT NULL.
    steps << stepC(
        361,
        {SchemaAction::addFilledNotNullColumn(QStringLiteral("NAZWY_KROKOW"), {QStringLiteral("ID_DATA"), kInteger}, 0),
         SchemaAction::primaryKey(QStringLiteral("NAZWY_KROKOW"), QStringLiteral("PK_NAZWY_KROK"),
                                  {QStringLiteral("ID_LOGGER"), QStringLiteral("NR_PROGRAMU"),
                                   QStringLiteral("ID_PROCES"), QStringLiteral("ID_DATA")}),
         SchemaAction::trigger(QStringLiteral("NAZWY_KROKOW_BI0"),
                               QStringLiteral(" CREATE OR ALTER TRIGGER NAZWY_KROKOW_BI0 FOR NAZWY_KROKOW \n"
                                              " ACTIVE BEFORE INSERT POSITION 0 \n"
                                              " AS  \n"
                                              " begin \n"
                                              "  if (New.ID_DATA is null ) then \n"
                                              "   New.ID_DATA = 0; \n"
                                              " end  "))});
    // Made without a primary key, unlike the other tables in this list; the two indexes are added
    // as separate actions after it. The first starts with NR_STRONY, the second with ID_LOGGER, so
    // a search can begin from either the page or the logger. The second also holds PRZETWORZONY,
    // which may be null, ahead of the page number.
    steps << stepC(362,
                   {SchemaAction::createTable(QStringLiteral("ALARM_QVEX700_TMP"),
                                              {{QStringLiteral("NR_STRONY"), kNotNullInteger},
                                               {QStringLiteral("ID_LOGGER"), kNotNullInteger},
                                               {QStringLiteral("PRZETWORZONY"), kInteger},
                                               {QStringLiteral("DT"), kTimestamp},
                                               {QStringLiteral("HEADER"), kNotNullInteger}}),
                    SchemaAction::index(QStringLiteral("ALARM_QVEX700_TMP"), QStringLiteral("ALARM_QVEX700_TMP_IDX1"),
                                        {QStringLiteral("NR_STRONY"), QStringLiteral("ID_LOGGER")}, true),
                    SchemaAction::index(QStringLiteral("ALARM_QVEX700_TMP"), QStringLiteral("ALARM_QVEX700_TMP_IDX2"),
                                        {QStringLiteral("ID_LOGGER"), QStringLiteral("PRZETWORZONY"),
                                         QStringLiteral("NR_STRONY"), QStringLiteral("HEADER")},
                                        true)});
    // D1 to D8, added to NAZWY_KROKOW after its key has reached its final four columns; they are
    // nullable and take no part in it.
    steps << stepC(363,
                   {SchemaAction::addColumns(QStringLiteral("NAZWY_KROKOW"),
                                             numbered(QStringLiteral("D%1"), 1, 8, kInteger), true)});
    // The column is nullable, so program names stored earlier stay valid with no content in it.
    steps << stepC(364,
                   {addColumn(QStringLiteral("NAZWY_PROGRAMOW"), QStringLiteral("PRG_BLB"), QStringLiteral("BLOB"))});
    steps << stepC(365, {addColumn(QStringLiteral("PROCES_MAIN"), QStringLiteral("QVEX700_K2K5_NOTSWAP"), kInteger)});
    // The system table is not written: the server's own statement clears the flag.
    steps << stepC(366, {SchemaAction::dropNotNull(QStringLiteral("NAZWY_PROGRAMOW"), QStringLiteral("ID_PROCES"))});
    // The time of the Qvex 700 sample whose values a process's start row took over, so a
    // log page read again does not store that sample a second time.
    steps << stepC(367,
                   {addColumn(QStringLiteral("PROCES_MAIN"), QStringLiteral("QVEX700_START_SAMPLE_DT"), kTimestamp)});
    // The code page of a controller's names, as its language gave it (null: never read).
    steps << stepC(368, {addColumn(QStringLiteral("LOGGERS"), QStringLiteral("STRONA_KODOWA"), kInteger)});
    // Step 341 left no index that starts with the controller: a controller's processes (whether
    // it has any, its newest, its greatest key) and its operator actions by date are found
    // through these, not by reading the whole table. Descending, so the newest process of a
    // controller ("order by START_DT desc") is the index's first entry for it.
    steps << stepC(369,
                   {SchemaAction::descendingIndex(QStringLiteral("PROCES_MAIN"), QStringLiteral("PROCES_MAIN_IDX2"),
                                                  {QStringLiteral("ID_LOGGER"), QStringLiteral("START_DT")}),
                    SchemaAction::index(QStringLiteral("DZIALANIA_OPER"), QStringLiteral("DZIALANIA_OPER_IDX1"),
                                        {QStringLiteral("ID_LOGGER"), QStringLiteral("DATA")})});
    // The code page a user chose for a controller's names when the controller did not tell
    // its language, once a transfer in it went through (null: never chosen).
    steps << stepC(370, {addColumn(QStringLiteral("LOGGERS"), QStringLiteral("STRONA_WYBRANA"), kInteger)});

    // The last element must carry the highest version, because lastSchemaVersion() reads it from
    // there; at present that is 370.
    return steps;
}

}  // namespace

// The list is built at the first call and kept until the program ends, so the reference stays
// valid. C++ makes the first call build it once even when threads meet there. UpgradeChain takes
// its own QList from it by default, which shares the data until one side changes.
const QList<UpgradeStep>& upgradeSteps()
{
    static const QList<UpgradeStep> steps = buildSteps();
    return steps;
}

// Relies on the list being in ascending order and not empty: last() on an empty QList is not
// allowed. The start reports this number as the failed step when a new database's final commit
// does not go through.
int lastSchemaVersion()
{
    return upgradeSteps().last().version;
}

}  // namespace schema

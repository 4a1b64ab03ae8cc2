#pragma once

class SqliteDatabase;

// SQL functions of our own, registered on every connection of the application's file as it
// opens (the main one and the read-only ones), so a statement runs on any of them.
//
// fone_contem(fone, digitos): 1 when `fone` without its mask ("(", ")", "-" and blanks) holds
// `digitos`, else 0; NULL texts hold nothing. The same test as REPLACE four times and LIKE, in
// one pass over the text: the phone suggestions run it on every customer per keystroke.
namespace SqfliteFuncoes {
void registrar(SqliteDatabase& db);
}

#pragma once

class SqliteDatabase;

// SQL functions of our own, registered on each connection SQFLiteHelper shares as it opens
// (getDb's and the read-only ones of getDbsLeitura), so a statement runs on any of them.
//
// fone_contem(fone, digitos): 1 when `fone` without its mask ("(", ")", "-" and blanks) holds
// `digitos`, else 0; NULL texts hold nothing. The same test as REPLACE four times and LIKE, in
// one pass over the text: the phone suggestions run it on every customer per keystroke.
namespace SqfliteFuncoes {
void registrar(SqliteDatabase& db);
}

#include "app/shared/sqflite/sqflite_banco_dados_local.h"

#include "app/shared/sqflite/sqflite_helper.h"
#include "app/shared/sqflite/sqlite_database.h"

QString SqfliteBancoDadosLocal::caminho() const { return SQFLiteHelper().getPath(); }

void SqfliteBancoDadosLocal::copiarCompactado(const QString& destino) {
    // VACUUM INTO writes a consistent copy without the free pages, so deleted rows stay behind.
    SQFLiteHelper().getDb()->execute(QStringLiteral("VACUUM INTO ?"), {destino});
}

void SqfliteBancoDadosLocal::bloquear() { SQFLiteHelper::bloquearBanco(); }

void SqfliteBancoDadosLocal::desbloquear() { SQFLiteHelper::desbloquearBanco(); }

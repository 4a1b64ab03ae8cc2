#pragma once

#include "app/shared/sqflite/i_banco_dados_local.h"

// The local database of SQFLiteHelper's shared connection.
class SqfliteBancoDadosLocal : public IBancoDadosLocal {
public:
    QString caminho() const override;
    void copiarCompactado(const QString& destino) override;
    void bloquear() override;
    void desbloquear() override;
};

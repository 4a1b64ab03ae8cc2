#pragma once

#include <QString>

#include "app/shared/dtos/i_base_dto.h"

// The table/tab session of a table-service sale (table venda_atendimento). It has a table,
// a tab or neither (a loose service), never both; its creation time is its opening time.
class VendaAtendimentoDto : public IChildBaseDto {
public:
    QString idVenda;
    QString idMesa;     // column id_mesa_config
    QString idComanda;  // column id_comanda_config
    QString identificador;
    // The bill was asked for and the session is closing.
    bool emFechamento = false;
    int versao = 1;
    QString localizacao;

    void setParentId(const QString& id) override { idVenda = id; }
};

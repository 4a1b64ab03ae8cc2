#pragma once

#include <optional>

#include "app/modules/comprovante/documentos/comprovante_documento.h"
#include "app/modules/nota_fiscal/dtos/nota_fiscal_dto.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"

// The conference bill of a table or delivery sale: the items with their values, the totals,
// what was paid with the change or the amount missing, a delivery's data and what its driver
// collects, and the settings' conference note.
class ComprovanteConferencia : public ComprovanteDocumento {
public:
    struct Dados {
        VendaDto venda;
        std::optional<NotaFiscalDto> notaFiscal;
        QString observacaoConferencia;
        // The fiscal menu's mode: cancelled lines are listed too, and tabs read "Conta de Cliente".
        bool pafNfce = false;
    };

    ComprovanteConferencia(DadosEmpresaDto dadosEmpresa, ImpressoraConfigDto impressora, bool logoHabilitada,
                           Dados dados);
    void build() override;

protected:
    // The delivery order is this bill under its own title, without the attendance number, the
    // table's location, the service fees and the conference note.
    ComprovanteConferencia(DadosEmpresaDto dadosEmpresa, ImpressoraConfigDto impressora, bool logoHabilitada,
                           Dados dados, bool pedidoEntrega);

private:
    Dados dados_;
    bool pedidoEntrega_;
};

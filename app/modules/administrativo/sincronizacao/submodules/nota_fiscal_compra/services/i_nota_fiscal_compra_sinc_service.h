#pragma once

#include <QList>

#include "app/modules/administrativo/dfe_config/dtos/dfe_config_dto.h"
#include "app/modules/administrativo/sincronizacao/services/i_record_sinc_service.h"
#include "app/modules/estoque/submodules/nota_fiscal_compra/dtos/nota_fiscal_compra_dto.h"

// The purchase invoices' exchange with the centralised base (end point "notaFiscalCompra").
class INotaFiscalCompraSincService : public IRecordSincService<NotaFiscalCompraDto> {
public:
    struct NotasConsultadas {
        DfeConfigDto dfeConfig;
        QList<NotaFiscalCompraDto> notasFiscais;
    };

    // Hands a DF-e query's invoices and the query state it left to the centralised base, and
    // answers both as it stored them, the invoices in its order: the caller stores these in
    // place of its own. An answer lacking either, or an invoice that fails its reading, fails.
    virtual NotasConsultadas enviarNotasConsultadas(const QList<NotaFiscalCompraDto>& notasFiscais,
                                                    const DfeConfigDto& dfeConfig) = 0;
};

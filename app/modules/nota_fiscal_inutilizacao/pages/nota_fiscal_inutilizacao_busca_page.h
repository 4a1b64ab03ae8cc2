#pragma once

#include <memory>

#include "app/modules/nota_fiscal_inutilizacao/controllers/nota_fiscal_inutilizacao_busca_controller.h"
#include "app/shared/components/default_list/default_list.h"

// "Inutilização de nota fiscal": the voided ranges, newest first, each as its model, series and
// span over its voiding date and reason; the add button registers a new one.
class NotaFiscalInutilizacaoBuscaPage : public DefaultList<NotaFiscalInutilizacaoDto> {
public:
    explicit NotaFiscalInutilizacaoBuscaPage(std::shared_ptr<NotaFiscalInutilizacaoBuscaController> controller,
                                             QWidget* parent = nullptr);

    // "NFC-e - série 1 - faixa Nº 3 até 5".
    static QString titulo(const NotaFiscalInutilizacaoDto& faixa);
};

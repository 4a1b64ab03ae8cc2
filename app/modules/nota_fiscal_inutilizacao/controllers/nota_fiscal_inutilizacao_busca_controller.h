#pragma once

#include <functional>
#include <memory>

#include "app/modules/nota_fiscal_inutilizacao/services/nota_fiscal_inutilizacao_service.h"
#include "app/shared/components/default_list/i_default_list_controller.h"

// The voided ranges, newest voiding first. A voided range cannot be edited, so a tap opens
// nothing and there is no search; the add button opens the registration.
class NotaFiscalInutilizacaoBuscaController : public IDefaultListController<NotaFiscalInutilizacaoDto> {
public:
    NotaFiscalInutilizacaoBuscaController(std::shared_ptr<NotaFiscalInutilizacaoService> service,
                                          std::function<void()> abrirCadastro);

    QList<NotaFiscalInutilizacaoDto> fetch() override;
    QList<NotaFiscalInutilizacaoDto> where(const QList<NotaFiscalInutilizacaoDto>& records,
                                           const QString& text) const override;
    void sort(QList<NotaFiscalInutilizacaoDto>& records) const override;
    void onTap(const NotaFiscalInutilizacaoDto& record) override;
    void addItem() override;

private:
    std::shared_ptr<NotaFiscalInutilizacaoService> service_;
    std::function<void()> abrirCadastro_;
};

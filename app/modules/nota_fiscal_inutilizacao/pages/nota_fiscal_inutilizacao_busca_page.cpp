/*
 * Fills the generic list page with voided ranges: a free function turns each range into a list
 * item and another sets the list's options. Loading and the add button are left to the base class
 * and the controller.
 */
#include "app/modules/nota_fiscal_inutilizacao/pages/nota_fiscal_inutilizacao_busca_page.h"

#include "pkg_utils/extensions/date_time_extension.h"

namespace {
DefaultListItem<NotaFiscalInutilizacaoDto> nota_inutilizacao_item(const NotaFiscalInutilizacaoDto& faixa) {
    const QString subtitulo =
        DateTimeExtension::formattedOnlyDate(faixa.dataInutilizacao) + QStringLiteral(" - ") + faixa.justificativa;
    // The title is used twice, as the first line of the row and as the item's last argument, so
    // both stay equal by coming from `titulo`.
    return {{NotaFiscalInutilizacaoBuscaPage::titulo(faixa), subtitulo}, faixa, NotaFiscalInutilizacaoBuscaPage::titulo(faixa)};
}

DefaultListOptions nota_inutilizacao_opcoes() {
    DefaultListOptions opcoes;
    opcoes.useSearch = false;
    return opcoes;
}
}  // namespace

NotaFiscalInutilizacaoBuscaPage::NotaFiscalInutilizacaoBuscaPage(
    std::shared_ptr<NotaFiscalInutilizacaoBuscaController> controller, QWidget* parent)
    : DefaultList<NotaFiscalInutilizacaoDto>(std::move(controller), nota_inutilizacao_item, false,
                                             QStringLiteral("Inutilização de nota fiscal"), nota_inutilizacao_opcoes(),
                                             parent) {
    setObjectName(QStringLiteral("NotaFiscalInutilizacaoBuscaPage"));
}

// The numbers go through QString::number, so they carry no group separators: 1234 reads "1234".
QString NotaFiscalInutilizacaoBuscaPage::titulo(const NotaFiscalInutilizacaoDto& faixa) {
    return EnumModeloHelper::descricao(faixa.modelo) + QStringLiteral(" - série ") + QString::number(faixa.serie) +
           QStringLiteral(" - faixa Nº ") + QString::number(faixa.numeracaoInicial) + QStringLiteral(" até ") +
           QString::number(faixa.numeracaoFinal);
}

/*
 * Builds a read-only page from top to bottom: app bar, a wrapped notice and the CFOP list, whose
 * rows come from ConfiguracaoFiscalCfopListModel.
 */
#include "app/modules/administrativo/fiscal/pages/configuracao_fiscal_cfop_page.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/modules/administrativo/fiscal/models/configuracao_fiscal_cfop_list_model.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/default_list/default_list_view.h"

ConfiguracaoFiscalCfopPage::ConfiguracaoFiscalCfopPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ConfiguracaoFiscalCfopPage"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new AppBarWidget(QStringLiteral("CFOP")));
    auto* aviso = new QLabel(QStringLiteral("CFOP padrão utilizados pelas notas fiscais conforme o tipo da operação."));
    aviso->setObjectName(QStringLiteral("CFOP aviso"));
    aviso->setWordWrap(true);
    aviso->setContentsMargins(16, 16, 16, 8);
    column->addWidget(aviso);
    auto* lista = new DefaultListView(0);
    lista->setObjectName(QStringLiteral("CFOP lista"));
    // A Qt view does not own its model, so the list is made the model's parent and deletes it
    // along with itself.
    lista->setModel(new ConfiguracaoFiscalCfopListModel(lista));
    // Tapping a row does nothing, so the pointer keeps the plain arrow.
    lista->viewport()->setCursor(Qt::ArrowCursor);
    // The stretch of 1 gives the list the height that the bar and the notice leave.
    column->addWidget(lista, 1);
}

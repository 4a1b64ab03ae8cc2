#include "app/modules/pagamento_integrado/submodules/config/pages/pagamento_integrado_pos_selecionar_page.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/theme/app_theme.h"

PagamentoIntegradoPosSelecionarPage::PagamentoIntegradoPosSelecionarPage(std::shared_ptr<IPagamentoIntegradoPOSService> service,
                                                                         bool returnItem, QWidget* parent)
    : QWidget(parent), pos_(service->getAll()) {
    setObjectName(QStringLiteral("PagamentoIntegradoPosSelecionarPage"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new AppBarWidget(returnItem ? QStringLiteral("Selecione o POS") : QStringLiteral("Pagamento Integrado")));

    lista_ = new QListWidget;
    lista_->setObjectName(QStringLiteral("Lista POS"));
    lista_->setFrameShape(QFrame::NoFrame);
    lista_->setFont(AppTheme::current().font(15));
    lista_->setStyleSheet(QStringLiteral("QListWidget::item { padding: 14px 16px; border-bottom: 1px solid %1; }")
                              .arg(AppTheme::lightGrey().name()));
    for (const PagamentoIntegradoPOSDto& pos : pos_)
        lista_->addItem(pos.serial.isEmpty() ? pos.nome : pos.nome + QStringLiteral("\nSerial: ") + pos.serial);
    layout->addWidget(lista_, 1);

    vazio_ = new QLabel(QStringLiteral("Nenhum POS vinculado a este dispositivo."));
    vazio_->setObjectName(QStringLiteral("Nenhum POS"));
    vazio_->setAlignment(Qt::AlignCenter);
    vazio_->setWordWrap(true);
    vazio_->setFont(AppTheme::current().font(16));
    layout->addWidget(vazio_, 1);
    lista_->setVisible(!pos_.isEmpty());
    vazio_->setVisible(pos_.isEmpty());

    if (returnItem) {
        connect(lista_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
            const int linha = lista_->row(item);
            if (linha >= 0 && linha < pos_.size()) Navigator::instance().popRoute(QVariant::fromValue(pos_[linha]));
        });
    }
}

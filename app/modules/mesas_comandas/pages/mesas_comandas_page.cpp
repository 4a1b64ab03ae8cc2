#include "app/modules/mesas_comandas/pages/mesas_comandas_page.h"

#include <QListView>
#include <QPointer>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include "app/modules/pdv/submodules/venda/factories/venda_store_factory.h"
#include "app/modules/pdv/submodules/venda/services/i_venda_service.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/router/modular.h"
#include "app/shared/router/routing.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace {

constexpr int kIdVenda = Qt::UserRole + 1;

QString tituloDoAtendimento(const VendaAtendimentoDto& atendimento) {
    if (!atendimento.idComanda.trimmed().isEmpty()) return QStringLiteral("Comanda ") + atendimento.identificador;
    if (!atendimento.idMesa.trimmed().isEmpty()) return QStringLiteral("Mesa ") + atendimento.identificador;
    return atendimento.identificador;
}

}  // namespace

MesasComandasPage::MesasComandasPage(std::shared_ptr<IVendaAtendimentoRepository> atendimentos,
                                     std::shared_ptr<IVendaService> vendas, QWidget* parent)
    : QWidget(parent),
      atendimentos_(std::move(atendimentos)),
      vendas_(std::move(vendas)),
      model_(new QStandardItemModel(this)),
      view_(new QListView) {
    setObjectName(QStringLiteral("MesasComandasPage"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new AppBarWidget(QStringLiteral("Mesas e comandas")));
    view_->setObjectName(QStringLiteral("ListaAtendimentosAbertos"));
    view_->setModel(model_);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setFrameShape(QFrame::NoFrame);
    view_->setFont(AppTheme::current().font(16));
    view_->setSpacing(6);
    layout->addWidget(view_, 1);
    connect(view_, &QListView::clicked, this, [this](const QModelIndex& index) {
        abrir(index.data(kIdVenda).toString());
    });
    carregar();
}

QStringList MesasComandasPage::linhas() const {
    QStringList textos;
    for (int row = 0; row < model_->rowCount(); ++row) textos << model_->item(row)->text();
    return textos;
}

void MesasComandasPage::carregar() {
    model_->clear();
    try {
        for (const VendaAtendimentoDto& atendimento : atendimentos_->getAtendimentosAbertos()) {
            auto* item = new QStandardItem(tituloDoAtendimento(atendimento));
            item->setData(atendimento.idVenda, kIdVenda);
            model_->appendRow(item);
        }
    } catch (const std::exception&) {
        ErrorDialog::show(this, std::current_exception());
    }
}

QCoro::Task<> MesasComandasPage::abrir(QString idVenda) {
    QPointer<MesasComandasPage> self(this);
    std::shared_ptr<VendaStore> venda;
    try {
        const std::optional<VendaDto> salva = vendas_->getById(idVenda);
        if (!salva) throw AppException(QStringLiteral("Venda não encontrada."));
        venda = VendaStoreFactory::fromDto(salva);
    } catch (const std::exception&) {
        ErrorDialog::show(this, std::current_exception());
        co_return;
    }
    const RouteResult aberta = Modular::instance().pushNamed(
        route().module(QStringLiteral("pdv")).to(),
        {{QStringLiteral("tipoVenda"), static_cast<int>(EnumTipoVenda::atendimento)},
         {QStringLiteral("venda"), QVariant::fromValue(venda)}});
    co_await aberta;
    if (self) carregar();
}

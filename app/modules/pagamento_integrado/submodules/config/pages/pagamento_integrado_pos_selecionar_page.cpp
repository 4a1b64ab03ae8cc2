/*
 * Lists the linked POS apps with a search bar and a button that links another. The controller
 * holds the data; the page keeps only the search text and the filtered copy on screen, and
 * atualizar() rebuilds the rows from the two when the search or the controller changes. In picking
 * mode the page leaves through Navigator with a POS as its answer, from a tapped row or from the
 * first link made on an empty list. The constructor connects the signal, loads, notes whether the
 * list was empty, and only then draws.
 */
#include "app/modules/pagamento_integrado/submodules/config/pages/pagamento_integrado_pos_selecionar_page.h"

#include <QListWidget>
#include <QVBoxLayout>

#include "app/modules/pagamento_integrado/components/pagina_pos_vinculados.h"
#include "app/modules/pagamento_integrado/submodules/config/controllers/pagamento_integrado_pos_controller.h"
#include "app/shared/components/app_bar/search_bar_widget.h"
#include "app/shared/components/default_list/default_list_base.h"
#include "app/shared/components/default_list/default_list_delegate.h"
#include "app/shared/components/default_list/default_list_model.h"
#include "app/shared/components/default_list/default_list_tile.h"
#include "app/shared/components/info/nenhum_registro_widget.h"
#include "app/shared/components/navigation/navigator.h"

PagamentoIntegradoPosSelecionarPage::PagamentoIntegradoPosSelecionarPage(
    std::shared_ptr<PagamentoIntegradoPOSController> controller, bool returnItem, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)), returnItem_(returnItem) {
    setObjectName(QStringLiteral("PagamentoIntegradoPosSelecionarPage"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new SearchBarWidget(QStringLiteral("Pagamento Integrado"), QStringLiteral("Digite para buscar"),
                                          [this](const std::optional<QString>& texto) {
                                              // A search with no text becomes the empty string.
                                              // The callback reaches lista_ and vazio_ through
                                              // atualizar(), so it may run only once both have
                                              // been created below.
                                              busca_ = texto.value_or(QString());
                                              atualizar();
                                          }));

    lista_ = new QListWidget;
    lista_->setObjectName(QStringLiteral("Lista POS"));
    lista_->setFrameShape(QFrame::NoFrame);
    // Rows drawn as every list page's: the name's letter in a badge, the name, the serial.
    lista_->setItemDelegate(new DefaultListDelegate(lista_));
    layout->addWidget(lista_, 1);

    // The list pages' own empty state, for no POS linked as for a search that keeps none.
    vazio_ = new NenhumRegistroWidget(EnumNenhumRegistroIcon::empty, QStringLiteral("Nenhum registro encontrado."));
    vazio_->setObjectName(QStringLiteral("Nenhum POS"));
    layout->addWidget(vazio_, 1);

    auto* rodape = new QHBoxLayout;
    rodape->setContentsMargins(16, 8, 16, 16);
    rodape->addStretch();
    QWidget* adicionar = DefaultListBase::standardAddButton(
        [this] {
            // Nothing here refreshes the list after a link; that comes through the controller's
            // changed signal, connected below.
            PaginaPosVinculados::vincularComCodigo(this, QStringLiteral("Pagamento Integrado"), [this](QString codigo) {
                return controller_->adicionaNovoPOS(this, std::move(codigo));
            });
        },
        QStringLiteral("Vincular POS"));
    adicionar->setToolTip(QStringLiteral("Vincular POS"));
    rodape->addWidget(adicionar);
    layout->addLayout(rodape);

    if (returnItem) {
        connect(lista_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
            const int linha = lista_->row(item);
            // The row number is the index into mostrados_, which holds because atualizar() adds
            // one row per entry in the same order. Sorting or filtering the widget by itself would
            // answer the wrong POS.
            if (linha >= 0 && linha < mostrados_.size()) Navigator::instance().popRoute(QVariant::fromValue(mostrados_.at(linha)));
        });
    }
    connect(controller_.get(), &PagamentoIntegradoPOSController::changed, this, [this] {
        // The first POS linked from an empty picker is the one the opener wanted.
        if (returnItem_ && vaziaAoAbrir_ && !controller_->aplicativos().isEmpty()) {
            // Taken from the controller's own order, not from the copy atualizar() sorts by name,
            // where the new POS could stand anywhere.
            Navigator::instance().popRoute(QVariant::fromValue(controller_->aplicativos().last()));
            return;
        }
        atualizar();
    });
    controller_->load();
    // Read after load(), so it tells what was really stored. If load() emits changed, the flag is
    // still false and the handler just redraws instead of closing the page with a POS that was
    // linked long ago.
    vaziaAoAbrir_ = controller_->aplicativos().isEmpty();
    atualizar();
}

void PagamentoIntegradoPosSelecionarPage::atualizar() {
    // A copy, so sorting it leaves the controller's order alone.
    QList<PagamentoIntegradoPOSDto> todos = controller_->aplicativos();
    PagamentoIntegradoPOSController::sort(todos);
    mostrados_ = PagamentoIntegradoPOSController::where(todos, busca_);
    lista_->clear();
    for (const PagamentoIntegradoPOSDto& pos : std::as_const(mostrados_)) {
        DefaultListTile linha;
        linha.title = pos.nome;
        linha.subtitle = pos.serial.isEmpty() ? QString() : QStringLiteral("Serial: ") + pos.serial;
        // A name such as " loja 1" gives "L"; a blank name gives an empty badge text.
        linha.avatar = pos.nome.trimmed().left(1).toUpper();
        auto* item = new QListWidgetItem(pos.nome, lista_);
        item->setData(default_list_roles::kTile, QVariant::fromValue(linha));
    }
    // The list and the empty state have the same stretch and exactly one is visible, so that one
    // takes the whole middle of the page.
    lista_->setVisible(!mostrados_.isEmpty());
    vazio_->setVisible(mostrados_.isEmpty());
}

/*
 * Draws the offered add-ons as one block for each group name and writes every tick straight into
 * the shared stores, so the stores and not the widgets hold the choice. That lets redesenhar()
 * throw all blocks away and build them again after a new item is added without losing a tick.
 * show() puts the widget in a dialog route and answers true only after `confirmar` has accepted
 * the stores. Code that resumes or is called back later goes through QPointer, since the dialog
 * may be gone by then.
 */
#include "app/modules/pdv/components/informar_complemento_dialog.h"

#include <QButtonGroup>
#include <QEvent>
#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/widgets/pop_scope_widget.h"
#include "app/modules/pdv/pdv_controller.h"
#include "pkg_utils/extensions/double_extension.h"

namespace {

// Only limits of exactly 1 to 1 call for radios. A radio can't be cleared by tapping it again, so
// an optional pick (0 to 1) gets check boxes, which can. Limits on those are not enforced while
// ticking; that is left to `confirmar`.
bool escolhaUnicaComplemento(const VendaItemComplementoItemStore& primeiro) {
    return primeiro.limiteMinimo() == 1 && primeiro.limiteMaximo() == 1;
}

// A tap anywhere on an add-on's row works as a tap on its radio or box.
class ToqueNaLinhaDoComplemento : public QObject {
public:
    ToqueNaLinhaDoComplemento(QAbstractButton* marca, QObject* parent) : QObject(parent), marca_(marca) {}

protected:
    // Sees releases that land on the row itself or that a child, such as the price label, passes
    // up. click() raises the same signals as a direct tap, so the store is updated by the same
    // handlers. Returning true ends the event here.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease && marca_) {
            marca_->click();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Turns null if the button is destroyed first, and the filter then lets the event through.
    QPointer<QAbstractButton> marca_;
};

// Wraps the text and caps the height at two lines: with a line spacing of 16 that is 34 pixels,
// and anything longer is cut.
QLabel* rotuloDeDuasLinhas(const QString& texto, QWidget* parent) {
    auto* rotulo = new QLabel(texto, parent);
    rotulo->setWordWrap(true);
    rotulo->setMaximumHeight(rotulo->fontMetrics().lineSpacing() * 2 + 2);
    return rotulo;
}

}  // namespace

InformarComplementoDialog::InformarComplementoDialog(VendaItemComplementoItemStores oferecidos, Opcoes opcoes,
                                                     QWidget* parent)
    : QWidget(parent), oferecidos_(std::move(oferecidos)), opcoes_(std::move(opcoes)) {
    setObjectName(QStringLiteral("InformarComplementoDialogConteudo"));
    // The sort is stable, so the add-ons of a group keep the order they were offered in, and the
    // first of them later supplies the group's limits. Case is ignored for ordering only: "Molhos"
    // and "molhos" sort together but remain two groups.
    std::stable_sort(oferecidos_.begin(), oferecidos_.end(), [](const auto& a, const auto& b) {
        return a->descricaoComplemento().toLower() < b->descricaoComplemento().toLower();
    });
    grupos_ = new QVBoxLayout(this);
    grupos_->setContentsMargins(0, 0, 0, 0);
    grupos_->setSpacing(16);
    redesenhar();
}

void InformarComplementoDialog::adicionarAoGrupo(const std::shared_ptr<VendaItemComplementoItemStore>& novo) {
    novo->setSelecionado(false);
    oferecidos_ << novo;
    // The limit is read from the new add-on, and the loop covers the whole group, itself included.
    // With a maximum of 1 an earlier pick is cleared; with a maximum of 3, two existing ticks
    // stay.
    if (novo->limiteMaximo() == 1)
        for (const auto& c : oferecidos_)
            if (c->descricaoComplemento() == novo->descricaoComplemento()) c->setSelecionado(false);
    redesenhar();
}

void InformarComplementoDialog::redesenhar() {
    // takeAt hands over the layout item, so it is deleted here. The widgets go through deleteLater
    // because this can run while a button inside one of them is still delivering its click. The
    // stretch at the end has no widget.
    while (QLayoutItem* item = grupos_->takeAt(0)) {
        if (item->widget()) item->widget()->deleteLater();
        delete item;
    }
    // QHash has no order of its own, so this list keeps the group names in the order they first
    // appear.
    QStringList nomes;
    QHash<QString, VendaItemComplementoItemStores> porNome;
    for (const auto& c : oferecidos_) {
        if (!porNome.contains(c->descricaoComplemento())) nomes << c->descricaoComplemento();
        porNome[c->descricaoComplemento()] << c;
    }
    for (const QString& nome : nomes) {
        VendaItemComplementoItemStores grupo = porNome.value(nome);
        // Taken before the sort by description, so the limits and the model for a new item come
        // from the first add-on offered, not the first in the alphabet.
        const auto primeiro = grupo.first();
        std::stable_sort(grupo.begin(), grupo.end(),
                         [](const auto& a, const auto& b) { return a->descricao().toLower() < b->descricao().toLower(); });
        auto* bloco = new QWidget(this);
        bloco->setObjectName(QStringLiteral("Grupo ") + nome);
        auto* coluna = new QVBoxLayout(bloco);
        coluna->setContentsMargins(0, 0, 0, 0);
        coluna->setSpacing(4);
        auto* titulo = rotuloDeDuasLinhas(nome, bloco);
        titulo->setProperty("role", QStringLiteral("title"));
        QFont fonte = titulo->font();
        fonte.setBold(true);
        titulo->setFont(fonte);
        coluna->addWidget(titulo);
        auto* subtitulo =
            rotuloDeDuasLinhas(PdvController::setSubtitulo(primeiro->limiteMinimo(), primeiro->limiteMaximo()), bloco);
        subtitulo->setProperty("role", QStringLiteral("small"));
        subtitulo->setObjectName(QStringLiteral("Subtitulo ") + nome);
        coluna->addWidget(subtitulo);

        const bool unica = escolhaUnicaComplemento(*primeiro);
        // Qt makes radios exclusive by themselves only among children of one parent. Here every
        // radio sits in its own row, so the group is what ties them together.
        auto* exclusivos = unica ? new QButtonGroup(bloco) : nullptr;
        // An exclusive group leaves the last checked button on; this flag makes the first selected
        // add-on keep the mark when several stores are selected.
        bool radioMarcado = false;
        for (const auto& complemento : grupo) {
            auto* linha = new QWidget(bloco);
            auto* fila = new QHBoxLayout(linha);
            fila->setContentsMargins(0, 0, 0, 0);
            QAbstractButton* marca = nullptr;
            if (unica) {
                auto* radio = new QRadioButton(complemento->descricao(), linha);
                exclusivos->addButton(radio);
                // The first selected one shows as chosen.
                if (complemento->selecionado() && !radioMarcado) {
                    radio->setChecked(true);
                    radioMarcado = true;
                }
                // The whole group is cleared before the pick is set; the other way round would
                // wipe the pick as well. The lambda holds copies of the shared pointers, so it
                // does not depend on this function's locals.
                connect(radio, &QRadioButton::clicked, linha, [grupo, complemento] {
                    for (const auto& c : grupo) c->setSelecionado(false);
                    complemento->setSelecionado(true);
                });
                marca = radio;
            } else {
                auto* caixa = new QCheckBox(complemento->descricao(), linha);
                caixa->setChecked(complemento->selecionado());
                // Connected after the initial setChecked, so drawing the box writes nothing back
                // to the store.
                connect(caixa, &QCheckBox::toggled, linha, [complemento](bool marcado) { complemento->setSelecionado(marcado); });
                marca = caixa;
            }
            marca->setObjectName(QStringLiteral("Complemento ") + nome + QStringLiteral(" / ") + complemento->descricao());
            fila->addWidget(marca);
            fila->addStretch(1);
            if (complemento->preco()) fila->addWidget(new QLabel(DoubleExtension::money(*complemento->preco()), linha));
            // The row owns the filter, and both go away on the next redraw.
            linha->installEventFilter(new ToqueNaLinhaDoComplemento(marca, linha));
            coluna->addWidget(linha);
        }
        // This is also the only guard for pedirNovoItem, which calls novoItem without testing it.
        if (opcoes_.novoItem) {
            auto* adicionar = new QPushButton(QStringLiteral("+  Adicionar item"), bloco);
            adicionar->setObjectName(QStringLiteral("Btn adicionar item ") + nome);
            adicionar->setFlat(true);
            connect(adicionar, &QPushButton::clicked, this, [this, primeiro] { pedirNovoItem(primeiro); });
            coluna->addWidget(adicionar, 0, Qt::AlignLeft);
        }
        grupos_->addWidget(bloco);
    }
    grupos_->addStretch(1);
}

// `modelo` is taken by value so that the coroutine keeps it alive while it waits. The widget may
// be destroyed meanwhile, hence the check on `self` before touching it; an empty answer changes
// nothing.
QCoro::Task<> InformarComplementoDialog::pedirNovoItem(std::shared_ptr<VendaItemComplementoItemStore> modelo) {
    QPointer<InformarComplementoDialog> self(this);
    try {
        QCoro::Task<std::shared_ptr<VendaItemComplementoItemStore>> pedido = opcoes_.novoItem(modelo, oferecidos_);
        const std::shared_ptr<VendaItemComplementoItemStore> novo = co_await std::move(pedido);
        if (self && novo) adicionarAoGrupo(novo);
    } catch (const std::exception& e) {
        // The click handler drops the returned task, so a failure has to be shown here or nobody
        // would see it.
        if (self) ErrorDialog::show(self, e);
    }
}

QCoro::Task<bool> InformarComplementoDialog::show(QWidget* context, VendaItemComplementoItemStores oferecidos,
                                                  Opcoes opcoes) {
    auto* conteudo = new InformarComplementoDialog(std::move(oferecidos), std::move(opcoes));
    auto* guarda = new PopScopeWidget(conteudo, false);
    auto* route = new DialogRoute(context);
    route->setObjectName(QStringLiteral("InformarComplementoDialog"));
    QPointer<DialogRoute> self(route);
    QPointer<InformarComplementoDialog> dialogo(conteudo);
    DefaultDialogOptions options;
    options.title = QStringLiteral("Selecione os complementos");
    options.width = 600;
    // The standard cancel button is left out because the actions below include one that answers
    // false.
    options.showCancelButton = false;
    options.actions = QList<DialogAction>{
        DialogAction::textButton(QStringLiteral("CANCELAR"), QStringLiteral("Btn cancelar"),
                                 [self] {
                                     if (self) self->closeRoute(false);
                                 },
                                 DialogTextButton::Tone::Cancel),
        DialogAction::textButton(QStringLiteral("CONFIRMAR"), QStringLiteral("Btn confirmar"), [self, dialogo] {
            if (!self || !dialogo) return;
            try {
                // Runs before the route closes: if it throws, the error is shown over the dialog,
                // which stays open with its ticks.
                dialogo->opcoes_.confirmar(dialogo->oferecidos());
            } catch (const std::exception& e) {
                ErrorDialog::show(self, e);
                return;
            }
            self->closeRoute(true);
        })};
    route->setCard(new DefaultDialog(guarda, options));
    const RouteAnswer answer = co_await DialogRoute::launch(route);
    // A dialog closed without an answer counts as not confirmed.
    co_return answer && answer->toBool();
}

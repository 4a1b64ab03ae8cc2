/*
 * Builds a small form dialog and answers with a new add-on store for one group. The confirm
 * coroutine validates the fields, refuses a duplicate, optionally saves the item through the
 * service under a loading dialog, and then closes the route with true, while show waits on that
 * route. Both share one state object, which carries the field pointers, the product read in
 * advance, the busy flag and the result. The fields are created after the confirm lambda that
 * reads them, which works because it reaches them through that shared state.
 */
#include "app/modules/pdv/components/adicionar_complemento_item_dialog.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

#include "app/app_controller.h"
#include "app/modules/pdv/submodules/venda/stores/venda_item_complemento_item_store_factory.h"
#include "app/modules/produto/services/produto_service.h"
#include "app/modules/produto/submodules/prod_complemento/services/prod_complemento_item_service.h"
#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/components/form_fields/form_widget.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/components/widgets/pop_scope_widget.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/double_extension.h"
#include "pkg_utils/masked/input_masked.h"

namespace {

constexpr double kPrecoMaximoNovoComplemento = 999999999999.0;

// The widget pointers are not owned here: they belong to the dialog's widget tree and may be read
// only while the route lives.
struct EstadoNovoComplemento {
    TextFormFieldWidget* descricao = nullptr;
    TextFormFieldWidget* preco = nullptr;
    QCheckBox* salvar = nullptr;
    FormWidget* form = nullptr;
    std::optional<ProdutoDto> produto;
    // True while a save is awaited, so a second Enter or click on confirm returns at once instead
    // of saving the item twice.
    bool salvando = false;
    // Filled just before the route closes with true; show reads it only for that answer.
    std::shared_ptr<VendaItemComplementoItemStore> novo;
};

}  // namespace

// The group name must match exactly, while descriptions are normalised on both sides. With "Bacon"
// offered in the group, typing " bacon " gives "BACON" twice and throws; the same text offered in
// another group passes.
void AdicionarComplementoItemDialog::verificarDuplicado(const VendaItemComplementoItemStores& oferecidos,
                                                        const QString& grupo, const QString& descricao) {
    const QString procurada = descricao.trimmed().toUpper();
    for (const auto& c : oferecidos)
        if (c->descricaoComplemento() == grupo && c->descricao().trimmed().toUpper() == procurada)
            throw AppException(QStringLiteral("Já existe um item com essa descrição."));
}

// The dots must go before the comma is turned into one: "1.234,56" becomes "1234,56" and then
// "1234.56". In the other order the decimal point would be removed too, giving 123456. Text that
// is no number reads as 0.
double AdicionarComplementoItemDialog::lerPreco(const QString& texto) {
    QString numero = texto;
    numero.remove(QLatin1Char('.'));
    numero.replace(QLatin1Char(','), QLatin1Char('.'));
    return numero.trimmed().toDouble();
}

QCoro::Task<std::shared_ptr<VendaItemComplementoItemStore>> AdicionarComplementoItemDialog::show(
    QWidget* context, Servicos servicos, Grupo grupo, VendaItemComplementoItemStores oferecidos) {
    auto estado = std::make_shared<EstadoNovoComplemento>();
    auto* content = new QWidget;
    estado->form = new FormWidget(content);
    auto* column = new QVBoxLayout(estado->form);
    column->setContentsMargins(0, 0, 0, 0);

    auto* route = new DialogRoute(context);
    route->setObjectName(QStringLiteral("AdicionarComplementoItemDialog"));
    QPointer<DialogRoute> self(route);

    const auto confirmar = [self, estado, servicos, grupo, oferecidos]() -> QCoro::Task<> {
        if (!self || estado->salvando) co_return;
        if (!estado->form->validate()) co_return;
        try {
            // Runs before any write, so a refused description leaves the catalogue untouched; the
            // exception ends in the catch below and the dialog stays open.
            verificarDuplicado(oferecidos, grupo.nome, estado->descricao->text());
            ProdComplementoItemDto item;
            item.idProdComplemento = grupo.idComplemento;
            item.descricao = estado->descricao->text().trimmed();
            item.preco = lerPreco(estado->preco->text());
            // Without an item service the checkbox has no effect: the add-on is still answered,
            // only without a saved id.
            if (estado->salvar->isChecked() && servicos.itemService) {
                estado->salvando = true;
                const bool nuvem = BaseCentralizadaState::ativada();
                const std::optional<ProdutoDto> produto = estado->produto;
                auto itemService = servicos.itemService;
                AppController* app = servicos.app;
                QCoro::Task<QString> salvo = LoadingDialog::inProgress(
                    self, nuvem ? QStringLiteral("Salvando na nuvem...") : QStringLiteral("Salvando..."),
                    [item, nuvem, produto, itemService, app](LoadingDialogController&) {
                        // The subgroup is queued before the item is written and the product after
                        // it, so a save that throws queues no product.
                        if (app && produto && produto->prodSubgrupo.base && !produto->prodSubgrupo.idProdSubgrupoIFood.isEmpty())
                            app->gerarSincronizacaoIFood(QStringLiteral("prod_subgrupo"), produto->prodSubgrupo.base->id);
                        const QString id = itemService->save(item, nuvem);
                        if (app && produto && produto->vendidoNoIFood && produto->base)
                            app->gerarSincronizacaoIFood(QStringLiteral("produto"), produto->base->id);
                        return id;
                    });
                const QString id = co_await std::move(salvo);
                if (!self) co_return;
                estado->salvando = false;
                // The id answered by the save goes into the item, so the store built below carries
                // the catalogue record's id.
                item.base = BaseDtoFields{id, {}, {}, {}};
            }
            // The factory wants the owning group as a dto, so one is made with just the name and
            // limits; the group's id travels in the item.
            ProdComplementoDto dono;
            dono.nome = grupo.nome;
            dono.limiteMinimo = grupo.limiteMinimo;
            dono.limiteMaximo = grupo.limiteMaximo;
            estado->novo = VendaItemComplementoItemStoreFactory::fromWithComplementoDto(dono, item);
            estado->novo->setSelecionado(false);
            // Must come after the result is set: closing with true is what lets show go on and
            // read it.
            self->closeRoute(true);
        } catch (const std::exception& e) {
            // Cleared on failure too, otherwise the guard at the top would refuse every later
            // confirmation.
            estado->salvando = false;
            if (self) ErrorDialog::show(self, e);
        }
    };

    TextFormFieldOptions d;
    d.label = QStringLiteral("Descrição");
    d.required = true;
    d.key = QStringLiteral("TextForm descricao");
    estado->descricao = new TextFormFieldWidget(d, estado->form);
    column->addWidget(estado->descricao);
    TextFormFieldOptions p;
    p.label = QStringLiteral("Preço de custo");
    p.required = true;
    p.prefix = QStringLiteral("R$ ");
    p.key = QStringLiteral("TextForm preco");
    p.formatter = std::shared_ptr<TextInputFormatter>(InputMasked::currency());
    // An empty text in the answer means the price is accepted. The comparison is strict, so
    // exactly the maximum still passes.
    p.validator = [](const QString& texto) {
        if (texto.trimmed().isEmpty()) return QStringLiteral("Campo obrigatório");
        return lerPreco(texto) > kPrecoMaximoNovoComplemento
                   ? QStringLiteral("O valor máximo é ") + DoubleExtension::formatted(kPrecoMaximoNovoComplemento)
                   : QString();
    };
    estado->preco = new TextFormFieldWidget(p, estado->form);
    estado->preco->setText(QStringLiteral("0,00"));
    column->addWidget(estado->preco);
    estado->salvar = new QCheckBox(QStringLiteral("Salvar novo item"), estado->form);
    estado->salvar->setObjectName(QStringLiteral("Check salvar novo item"));
    // Right-to-left layout puts the box to the right of its caption.
    estado->salvar->setLayoutDirection(Qt::RightToLeft);
    column->addWidget(estado->salvar, 0, Qt::AlignRight);
    auto* outer = new QVBoxLayout(content);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(estado->form);

    DefaultDialogOptions options;
    options.title = QStringLiteral("Item complemento");
    options.width = 400;
    options.actions = QList<DialogAction>{DialogAction::textButton(QStringLiteral("CONFIRMAR"), QStringLiteral("Btn confirmar"),
                                                                   [confirmar] { confirmar(); })};
    // Both Enter keys confirm, the main one and the keypad's; any other key is reported as not
    // handled.
    options.onKey = [confirmar](QKeyEvent* event) {
        if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) return false;
        confirmar();
        return true;
    };
    route->setCard(new DefaultDialog(new PopScopeWidget(content, false), options));

    // The product is read once, for the marketplace's queue; a confirmation before that skips it.
    if (servicos.produtoService && !grupo.idProduto.isEmpty()) {
        // A failed read does not stop the dialog: the product stays empty and a later save skips
        // the marketplace queue.
        try {
            estado->produto = servicos.produtoService->getById(grupo.idProduto);
        } catch (const std::exception&) {
            estado->produto.reset();
        }
    }
    const RouteAnswer answer = co_await DialogRoute::launch(route);
    // Closing without an answer, or with false, gives a null store, which callers must check for.
    if (!answer || !answer->toBool()) co_return std::shared_ptr<VendaItemComplementoItemStore>();
    co_return estado->novo;
}

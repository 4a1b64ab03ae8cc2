/*
 * Edits the price and quantity of a returned item on a clone, with an on-screen keypad, and
 * returns the clone only if confirmed. Keypad taps and physical keys feed the same lambdas: a key
 * changes the digit string of the active field, the string is turned into a number on the clone,
 * and the labels are redrawn from it. Confirming checks both values before the route closes. The
 * caller's item is never changed here; applying the result is up to the caller.
 */
#include "app/modules/pdv/submodules/venda/submodules/devolucao/components/editar_venda_item_devolucao_dialog.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <cmath>

#include "app/modules/pdv/components/informar_preco_venda_dialog.h"
#include "app/modules/pdv/submodules/venda/stores/venda_item_devolvido_store.h"
#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/shortcuts/shortcut_text.h"
#include "app/shared/components/teclado/numeric_keyboard_widget.h"
#include "app/shared/components/theme/app_theme.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/double_extension.h"

// Applies one key to the active field, where no value means backspace. The digit string is updated
// in place and the number is recalculated from the whole string, so the string must be kept from
// one key to the next.
void EditarVendaItemDevolucaoDialog::aplicarTecla(VendaItemDevolvidoStore& copia, Campo campo, QString& digitos,
                                                  const std::optional<QString>& tecla) {
    if (campo == Campo::preco) {
        digitos = InformarPrecoVendaDialog::aplicarTecla(digitos, tecla);
        // The digits count cents: "1250" becomes 12.50. Text that does not parse as an integer
        // gives 0.
        copia.setPrecoVenda(static_cast<double>(digitos.toLongLong()) / 100);
        return;
    }
    // Backspace on one digit or none leaves "0", so the string never becomes empty: "15" goes to
    // "1", then to "0".
    if (!tecla)
        digitos = digitos.size() < 2 ? QStringLiteral("0") : digitos.left(digitos.size() - 1);
    else
        digitos += *tecla;
    // The decimal point is implied by the unit's places: with 3 places "1500" is 1.5, with 0
    // places it is 1500. A leading zero does no harm, as "05" still reads as 5.
    copia.setQuantidade(digitos.toDouble() / std::pow(10.0, copia.casasDecimaisUnidade));
}

// Zero is allowed while typing, since backspace passes through it, and is refused only here on
// confirmation. The price is checked first, so its message wins when both are zero.
void EditarVendaItemDevolucaoDialog::validar(const VendaItemDevolvidoStore& copia) {
    if (copia.precoVenda() <= 0) throw AppException(QStringLiteral("Preço de venda deve ser maior que zero."));
    if (copia.quantidade() <= 0) throw AppException(QStringLiteral("Quantidade deve ser maior que zero."));
}

QCoro::Task<std::shared_ptr<VendaItemDevolvidoStore>> EditarVendaItemDevolucaoDialog::show(
    QWidget* context, const VendaItemDevolvidoStore& item) {
    // Shared by the lambdas and this coroutine, so it lives as long as any of them. Both digit
    // strings start empty, not with the item's values: on an item with quantity 3, the first key 5
    // gives 5, not 35. Each field has its own string, so switching back and forth continues where
    // typing stopped.
    struct Estado {
        std::shared_ptr<VendaItemDevolvidoStore> copia;
        Campo campo = Campo::preco;
        QString digitosPreco;
        QString digitosQuantidade;
    };
    auto estado = std::make_shared<Estado>();
    // Work happens on a clone, so cancelling needs no undo.
    estado->copia = item.clone();

    auto* route = new DialogRoute(context);
    route->setObjectName(QStringLiteral("EditarVendaItemDevolucaoDialog"));
    QPointer<DialogRoute> self(route);

    auto* informacoes = new QWidget;
    auto* coluna = new QVBoxLayout(informacoes);
    auto* descricao = new QLabel(item.descricao);
    descricao->setFont(AppTheme::current().font(20, QFont::DemiBold));
    descricao->setWordWrap(true);
    coluna->addWidget(descricao);
    auto* pVenda = new QLabel;
    pVenda->setObjectName(QStringLiteral("PVenda"));
    coluna->addWidget(pVenda);
    // Adds a button and its value label to the column, returning the button and handing the label
    // back through valor. It captures the column by reference, so it may only be called during
    // this setup.
    const auto entrada = [&coluna](const QString& tecla, const QString& rotulo, const QString& chave,
                                             QLabel*& valor) {
        // Customers at the kiosk use no keys: the lock shows the label alone.
        auto* botao = new QPushButton(ShortcutText{rotulo, tecla}.value());
        botao->setObjectName(chave);
        botao->setFlat(true);
        // A click then leaves the keyboard focus where it was, instead of on a button that Space
        // would press again.
        botao->setFocusPolicy(Qt::NoFocus);
        coluna->addWidget(botao, 0, Qt::AlignLeft);
        valor = new QLabel;
        valor->setObjectName(chave + QStringLiteral(" valor"));
        valor->setFont(AppTheme::current().font(22, QFont::DemiBold));
        coluna->addWidget(valor);
        return botao;
    };
    QLabel* valorPreco = nullptr;
    QLabel* valorQuantidade = nullptr;
    QPushButton* botaoPreco = entrada(QStringLiteral("P"), QStringLiteral("Preço de venda"), QStringLiteral("Entrada preco"), valorPreco);
    QPushButton* botaoQuantidade =
        entrada(QStringLiteral("Q"), QStringLiteral("Quantidade"), QStringLiteral("Entrada quantidade"), valorQuantidade);
    coluna->addStretch(1);

    // Copies the label pointers by value, so it has to be defined after the entrada calls have set
    // them. It reads everything from the shared state, and the primary colour marks the field that
    // the next key will change.
    const auto redesenhar = [estado, pVenda, valorPreco, valorQuantidade] {
        const VendaItemDevolvidoStore& c = *estado->copia;
        pVenda->setText(QStringLiteral("P. Venda: ") + DoubleExtension::money(c.precoVenda()));
        valorPreco->setText(DoubleExtension::money(c.precoVenda()));
        valorQuantidade->setText(DoubleExtension::numberFormat(c.quantidade(), c.casasDecimaisUnidade));
        const QString destaque = QStringLiteral("color: %1;").arg(AppTheme::current().colors().primary.name());
        valorPreco->setStyleSheet(estado->campo == Campo::preco ? destaque : QString());
        valorQuantidade->setStyleSheet(estado->campo == Campo::quantidade ? destaque : QString());
    };
    const auto selecionar = [estado, redesenhar](Campo campo) {
        estado->campo = campo;
        redesenhar();
    };
    QObject::connect(botaoPreco, &QPushButton::clicked, botaoPreco, [selecionar] { selecionar(Campo::preco); });
    QObject::connect(botaoQuantidade, &QPushButton::clicked, botaoQuantidade, [selecionar] { selecionar(Campo::quantidade); });

    const auto tecla = [self, estado, redesenhar](const std::optional<QString>& t) {
        // A reference, so aplicarTecla edits the stored string of the active field and not a copy.
        QString& digitos = estado->campo == Campo::preco ? estado->digitosPreco : estado->digitosQuantidade;
        try {
            aplicarTecla(*estado->copia, estado->campo, digitos, t);
        } catch (const std::exception& e) {
            if (self) ErrorDialog::show(self, e);
            // An error skips the redraw, so the labels keep the values last drawn.
            return;
        }
        redesenhar();
    };
    auto* teclado = new NumericKeyboardWidget(tecla, NumericKeyboardOptions{20, false, true});
    teclado->setObjectName(QStringLiteral("TecladoEditarDevolucao"));

    auto confirmar = [self, estado] {
        // Ignores a second confirmation once the route is closed or gone.
        if (!self || self->isClosed()) return;
        try {
            validar(*estado->copia);
        } catch (const std::exception& e) {
            ErrorDialog::show(self, e);
            return;
        }
        self->closeRoute(true);
    };

    auto* conteudo = new QWidget;
    QWidget* janela = context ? context->window() : nullptr;
    // A square window, or no context at all, counts as landscape. The shape is read once here, so
    // resizing the window later does not rearrange an open dialog.
    const bool paisagem = !janela || janela->width() >= janela->height();
    auto* layout = new QBoxLayout(paisagem ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, conteudo);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(24);
    // Side by side, keypad and details share the width equally; stacked, the details go on top and
    // the keypad below.
    if (paisagem) {
        layout->addWidget(teclado, 1);
        layout->addWidget(informacoes, 1);
    } else {
        layout->addWidget(informacoes);
        layout->addWidget(teclado);
    }

    DefaultDialogOptions dialogo;
    dialogo.key = QStringLiteral("CardEditarDevolucao");
    dialogo.textCancelButton = QStringLiteral("CANCELAR");
    dialogo.actions = QList<DialogAction>{DialogAction::textButton(QStringLiteral("CONFIRMAR"), QStringLiteral("btn confirmar"), confirmar)};
    // Returning true marks the key as handled; other keys return false and are left to the dialog.
    // Here P and Q do the same as clicking the two field buttons.
    dialogo.onKey = [selecionar, tecla, confirmar](QKeyEvent* e) {
        switch (e->key()) {
            case Qt::Key_P: selecionar(Campo::preco); return true;
            case Qt::Key_Q: selecionar(Campo::quantidade); return true;
            case Qt::Key_Return:
            case Qt::Key_Enter: confirmar(); return true;
            case Qt::Key_Backspace: tecla(std::nullopt); return true;
            default:
                if (e->key() >= Qt::Key_0 && e->key() <= Qt::Key_9) {
                    // Turns the key code into its digit character: Key_7 minus Key_0 is 7, giving
                    // "7", the same form aplicarTecla appends.
                    tecla(QString(QChar(u'0' + (e->key() - Qt::Key_0))));
                    return true;
                }
                return false;
        }
    };
    route->setCard(new DefaultDialog(conteudo, dialogo));
    // The value labels are created empty, so this first draw fills them and highlights the price,
    // the field active at the start.
    redesenhar();
    const RouteAnswer resposta = co_await DialogRoute::launch(route);
    // Without an answer the result is a null pointer, which callers must test before using the
    // edited copy.
    if (!resposta.has_value()) co_return std::shared_ptr<VendaItemDevolvidoStore>();
    co_return estado->copia;
}

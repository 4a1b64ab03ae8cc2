#include "app/modules/estoque/submodules/gerencia_custo/components/gerencia_custo_informar_preco_venda_dialog.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/modules/estoque/submodules/gerencia_custo/components/gerencia_custo_textos.h"
#include "app/modules/estoque/submodules/gerencia_custo/stores/gerencia_custo_store.h"
#include "app/modules/pdv/components/informar_preco_venda_dialog.h"
#include "app/shared/components/dialogs/confirm_dialog.h"
#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/teclado/numeric_keyboard_widget.h"
#include "app/shared/components/theme/app_theme.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/double_extension.h"

namespace gerencia_custo_informar_preco_venda_dialog {
namespace {

// The dialog's state with the pieces that show it; shared by the keypad, the choices and the
// confirmation, which may outlive one another by a turn of the event loop.
struct Tela {
    GerenciaCustoInformarPrecoVendaDialog::Estado estado;
    QPointer<DialogRoute> rota;
    QPointer<QLabel> precoVenda;
    QPointer<QLabel> margem;
    QPointer<QRadioButton> opcaoPrecoVenda;
    QPointer<QRadioButton> opcaoMargem;
    bool exibindoErro = false;
    bool confirmando = false;

    void atualizar() {
        const QColor destaque = AppTheme::current().colors().primary;
        const auto estilo = [&](bool selecionado) {
            return QStringLiteral("font-weight: bold; font-size: 20px; color: %1;").arg((selecionado ? destaque : AppTheme::onSurface()).name());
        };
        if (precoVenda) {
            precoVenda->setText(DoubleExtension::money(estado.item->precoVenda()));
            precoVenda->setStyleSheet(estilo(estado.campoSelecionado == 1));
        }
        if (margem) {
            margem->setText(DoubleExtension::percent(estado.item->margem()));
            margem->setStyleSheet(estilo(estado.campoSelecionado == 2));
        }
        if (opcaoPrecoVenda) opcaoPrecoVenda->setChecked(estado.campoSelecionado == 1);
        if (opcaoMargem) opcaoMargem->setChecked(estado.campoSelecionado == 2);
    }
};

QCoro::Task<> exibirErro(std::shared_ptr<Tela> tela, QString texto) {
    if (!tela->rota || tela->exibindoErro) co_return;
    tela->exibindoErro = true;
    const RouteResult fechado = ErrorDialog::show(tela->rota, AppException(texto));
    co_await fechado;
    tela->exibindoErro = false;
}

QCoro::Task<> confirmar(std::shared_ptr<Tela> tela) {
    if (!tela->rota || tela->confirmando) co_return;
    tela->confirmando = true;
    if (!(tela->estado.item->precoVenda() > 0)) {
        ConfirmDialogOptions opcoes;
        opcoes.textConfirmButton = QStringLiteral("CONTINUAR");
        opcoes.textCancelButton = QStringLiteral("VOLTAR");
        const QString titulo = QStringLiteral("Item com valor zerado");
        const QString mensagem = QStringLiteral("O item está com o preço de venda zerado.\nDeseja continuar?");
        const bool continuar = co_await ConfirmDialog::confirm(tela->rota, titulo, mensagem, std::move(opcoes));
        tela->confirmando = false;
        if (!continuar || !tela->rota) co_return;
    }
    tela->confirmando = false;
    tela->rota->closeRoute(tela->estado.item->precoVenda());
}

QRadioButton* botaoDeOpcao(const QString& rotulo, const QString& chave) {
    auto* botao = new QRadioButton(rotulo);
    botao->setObjectName(chave);
    botao->setFocusPolicy(Qt::NoFocus);
    return botao;
}

}  // namespace
}  // namespace gerencia_custo_informar_preco_venda_dialog

GerenciaCustoInformarPrecoVendaDialog::Estado GerenciaCustoInformarPrecoVendaDialog::iniciar(const GerenciaCustoStore& registro) {
    Estado e;
    e.item = registro.clone()->produto().clone();
    e.item->setPrecoVenda(registro.precoVenda());
    e.item->setMargem(registro.margem());
    e.item->setPrecoCusto(registro.precoCusto());
    e.item->setOutrosCustos(registro.outrosCustos());
    e.item->calcularPrecoVenda(EnumOrigemCalculoPrecoVenda::PrecoVenda);
    return e;
}

void GerenciaCustoInformarPrecoVendaDialog::tecla(Estado& estado, const std::optional<QString>& tecla) {
    if (estado.campoSelecionado == 1) {
        // The counter's price keypad: its maximum and its backspace.
        estado.digitosPrecoVenda = InformarPrecoVendaDialog::aplicarTecla(estado.digitosPrecoVenda, tecla);
        estado.item->setPrecoVenda(estado.digitosPrecoVenda.toDouble() / 100);
        estado.item->calcularPrecoVenda(EnumOrigemCalculoPrecoVenda::PrecoVenda);
        return;
    }
    const QString digitos = tecla ? estado.digitosMargem + *tecla : InformarPrecoVendaDialog::aplicarTecla(estado.digitosMargem, std::nullopt);
    const double margem = estado.item->margem();
    const double precoVenda = estado.item->precoVenda();
    estado.item->setMargem(digitos.toDouble() / 100);
    estado.item->calcularPrecoVenda(EnumOrigemCalculoPrecoVenda::Margem);
    // The margin has no bound of its own, but the sale price it gives leaves the dialog: a margin
    // that takes it past the price keypad's maximum is refused as a typed price would be.
    try {
        InformarPrecoVendaDialog::validarMaximo(estado.item->precoVenda());
    } catch (...) {
        estado.item->setMargem(margem);
        estado.item->setPrecoVenda(precoVenda);
        throw;
    }
    estado.digitosMargem = digitos;
}

QCoro::Task<std::optional<double>> GerenciaCustoInformarPrecoVendaDialog::show(QWidget* context, const GerenciaCustoStore& registro) {
    using namespace gerencia_custo_informar_preco_venda_dialog;
    auto tela = std::make_shared<Tela>();
    tela->estado = iniciar(registro);

    auto* informacoes = new QWidget;
    auto* coluna = new QVBoxLayout(informacoes);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(8);
    auto* descricao = new QLabel(registro.produto().descricao());
    descricao->setObjectName(QStringLiteral("Descrição"));
    descricao->setWordWrap(true);
    descricao->setStyleSheet(QStringLiteral("font-weight: 600; font-size: 16px;"));
    coluna->addWidget(descricao);
    auto* custo = new QLabel(QStringLiteral("P. custo: ") + GerenciaCustoTextos::precoCustoHtml(registro));
    custo->setObjectName(QStringLiteral("PrecoCusto"));
    custo->setTextFormat(Qt::RichText);
    coluna->addWidget(custo);
    auto* grupo = new QButtonGroup(informacoes);
    auto* opcoes = new QGridLayout;
    opcoes->setHorizontalSpacing(12);
    tela->opcaoPrecoVenda = botaoDeOpcao(QStringLiteral("Preço de venda"), QStringLiteral("OpcaoPrecoVenda"));
    tela->opcaoMargem = botaoDeOpcao(QStringLiteral("Margem"), QStringLiteral("OpcaoMargem"));
    tela->precoVenda = new QLabel;
    tela->precoVenda->setObjectName(QStringLiteral("ValorPrecoVenda"));
    tela->margem = new QLabel;
    tela->margem->setObjectName(QStringLiteral("ValorMargem"));
    grupo->addButton(tela->opcaoPrecoVenda, 1);
    grupo->addButton(tela->opcaoMargem, 2);
    opcoes->addWidget(tela->opcaoPrecoVenda, 0, 0);
    opcoes->addWidget(tela->precoVenda, 0, 1, Qt::AlignRight);
    opcoes->addWidget(tela->opcaoMargem, 1, 0);
    opcoes->addWidget(tela->margem, 1, 1, Qt::AlignRight);
    coluna->addLayout(opcoes);
    coluna->addStretch(1);
    QObject::connect(grupo, &QButtonGroup::idClicked, informacoes, [tela](int id) {
        tela->estado.campoSelecionado = id;
        tela->atualizar();
    });

    NumericKeyboardOptions teclado;
    teclado.showDoubleZero = true;
    teclado.grabFocus = true;
    auto* keypad = new NumericKeyboardWidget(
        [tela](const std::optional<QString>& t) {
            try {
                tecla(tela->estado, t);
            } catch (const std::exception& e) {
                exibirErro(tela, ErrorDialog::textOf(e));
                return;
            }
            tela->atualizar();
        },
        teclado);
    keypad->setObjectName(QStringLiteral("Teclado preco"));

    // The keypad at the left of the values on a wide window, under them on a narrow one.
    auto* conteudo = new QWidget;
    const bool paisagem = !context || context->window()->width() > context->window()->height();
    QBoxLayout* disposicao = paisagem ? static_cast<QBoxLayout*>(new QHBoxLayout(conteudo)) : new QVBoxLayout(conteudo);
    disposicao->setContentsMargins(0, 0, 0, 0);
    disposicao->setSpacing(24);
    if (paisagem) {
        keypad->setMinimumWidth(280);
        disposicao->addWidget(keypad, 1);
        disposicao->addWidget(informacoes, 1);
    } else {
        disposicao->addWidget(informacoes);
        disposicao->addWidget(keypad);
    }

    tela->rota = new DialogRoute(context);
    tela->rota->setObjectName(QStringLiteral("GerenciaCustoInformarPrecoVendaDialog"));
    DefaultDialogOptions opcoesDialogo;
    opcoesDialogo.width = paisagem ? 640 : 420;
    opcoesDialogo.canBeFullScreen = true;
    opcoesDialogo.actions = QList<DialogAction>{
        DialogAction::textButton(QStringLiteral("CONFIRMAR"), QStringLiteral("Btn Confirmar"), [tela] { confirmar(tela); })};
    // P, M and Enter while none of the dialog's buttons has the focus.
    opcoesDialogo.onKey = [tela](QKeyEvent* event) {
        switch (event->key()) {
        case Qt::Key_P: tela->estado.campoSelecionado = 1; break;
        case Qt::Key_M: tela->estado.campoSelecionado = 2; break;
        case Qt::Key_Return:
        case Qt::Key_Enter: confirmar(tela); return true;
        default: return false;
        }
        tela->atualizar();
        return true;
    };
    tela->rota->setCard(new DefaultDialog(conteudo, opcoesDialogo));
    tela->atualizar();
    keypad->setFocus();
    const RouteAnswer resposta = co_await DialogRoute::launch(tela->rota);
    if (!resposta || !resposta->canConvert<double>()) co_return std::nullopt;
    co_return resposta->toDouble();
}

/*
 * Reads the operators under a loading dialog, then either answers at once or shows one button per
 * operator and waits for a tap. The controller only holds the list: it is emptied, read, filled
 * again and then copied, and the rows are built from the copy. A tap closes the route with the
 * row's index, which is turned back into an operator at the end, so rows and copy must keep the
 * same order.
 */
#include "app/modules/pdv/components/operador/adicionar_operador_venda_item_dialog.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "app/app_controller.h"
#include "app/modules/pdv/components/operador/adicionar_operador_venda_item_dialog_controller.h"
#include "app/shared/components/dialogs/default_dialog.h"
#include "app/shared/components/dialogs/dialog_list_scroll_area.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/loading_dialog.h"
#include "app/shared/components/theme/app_theme.h"

namespace {

// One operator: the initial in a circle, the name and the login under it; the whole row is
// the button.
QPushButton* linhaAtendenteVenda(const OperadorDto& operador, int posicao, QWidget* parent) {
    auto* linha = new QPushButton(parent);
    linha->setObjectName(QStringLiteral("atendente %1").arg(posicao));
    linha->setFlat(true);
    linha->setCursor(Qt::PointingHandCursor);
    // A push button takes its size from its own text, empty here, and not from the layout inside
    // it. The height is therefore set by hand: the 40 px avatar and the 8 px margins above and
    // below need 56.
    linha->setMinimumHeight(60);
    linha->setStyleSheet(QStringLiteral("QPushButton { text-align: left; border: none; padding: 0; }"
                                        "QPushButton:hover, QPushButton:focus { background: %1; }")
                             .arg(AppTheme::background().name()));
    auto* layout = new QHBoxLayout(linha);
    layout->setContentsMargins(12, 8, 12, 8);
    layout->setSpacing(14);
    const QColor primaria = AppTheme::current().colors().primary;
    // An empty name gives an empty initial, and the circle is drawn blank.
    auto* avatar = new QLabel(operador.nome.left(1).toUpper(), linha);
    avatar->setObjectName(QStringLiteral("Avatar atendente %1").arg(posicao));
    avatar->setFixedSize(40, 40);
    avatar->setAlignment(Qt::AlignCenter);
    avatar->setFont(AppTheme::current().font(16, QFont::Bold));
    QColor fundo = primaria;
    fundo.setAlphaF(0.15);
    // The radius is half of the 40 px side, which makes the square a circle. `HexArgb` keeps the
    // 15% opacity in the colour's text; the default form of `name()` would drop it and paint the
    // circle solid.
    avatar->setStyleSheet(QStringLiteral("border-radius: 20px; background: %1; color: %2;")
                              .arg(fundo.name(QColor::HexArgb), primaria.name()));
    // The labels let the mouse through, so pressing or hovering over them acts on the row's button
    // beneath.
    avatar->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(avatar);
    auto* textos = new QVBoxLayout;
    textos->setSpacing(2);
    auto* nome = new QLabel(operador.nome, linha);
    nome->setObjectName(QStringLiteral("Nome atendente %1").arg(posicao));
    nome->setFont(AppTheme::current().font(15, QFont::DemiBold));
    nome->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* login = new QLabel(operador.login, linha);
    login->setObjectName(QStringLiteral("Login atendente %1").arg(posicao));
    login->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::muted().name()));
    login->setAttribute(Qt::WA_TransparentForMouseEvents);
    textos->addWidget(nome);
    textos->addWidget(login);
    layout->addLayout(textos, 1);
    return linha;
}

}  // namespace

QCoro::Task<std::optional<OperadorDto>> AdicionarOperadorVendaItemDialog::show(
    QWidget* context, std::shared_ptr<AdicionarOperadorVendaItemDialogController> controller, const AppController* app) {
    // The controller outlives one opening, so the previous list is cleared before the new read
    // starts.
    controller->setOperadores({});
    QCoro::Task<QList<OperadorDto>> leitura = LoadingDialog::inProgress(
        context, QStringLiteral("Buscando usuários..."),
        [controller](LoadingDialogController&) { return controller->buscarOperadoresParaVenda(); });
    controller->setOperadores(co_await std::move(leitura));
    // A copy, because the buttons answer with indexes: another opening may replace the
    // controller's list while this dialog waits.
    const QList<OperadorDto> operadores = controller->operadores();
    // A single operator read is not the answer itself: if the list holds only A and B is logged
    // in, the result is B.
    if (operadores.size() <= 1) {
        if (app && app->operador()) co_return *app->operador();
        co_return std::nullopt;
    }

    auto* route = new DialogRoute(context);
    route->setObjectName(QStringLiteral("AdicionarOperadorVendaItemDialog"));
    QPointer<DialogRoute> self(route);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    for (int i = 0; i < operadores.size(); ++i) {
        if (i > 0) {
            auto* divisor = new QFrame(content);
            divisor->setFrameShape(QFrame::HLine);
            divisor->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::lightGrey().name()));
            column->addWidget(divisor);
        }
        QPushButton* linha = linhaAtendenteVenda(operadores.at(i), i, content);
        // Captures the index by value, since `i` has moved on by the time of the tap.
        QObject::connect(linha, &QPushButton::clicked, linha, [self, i] {
            if (self) self->closeRoute(i);
        });
        column->addWidget(linha);
    }
    QScrollArea* rolagem = dialogListScrollArea(content, QStringLiteral("Lista atendentes"), 420);
    DefaultDialogOptions options;
    options.title = QStringLiteral("Selecione o ") + QStringLiteral("Atendente").toLower();
    options.width = 500;
    options.scrollable = false;
    route->setCard(new DefaultDialog(rolagem, options));
    const RouteAnswer answer = co_await DialogRoute::launch(route);
    if (!answer) co_return std::nullopt;
    const int escolhido = answer->toInt();
    // `at` requires a valid index, so an answer outside the list counts as no choice.
    if (escolhido < 0 || escolhido >= operadores.size()) co_return std::nullopt;
    co_return operadores.at(escolhido);
}

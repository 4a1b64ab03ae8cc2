/*
 * Builds the filter panel and runs its one flow. The caller's filter widgets go into a form inside
 * a scroll area, between a header with the close button and a footer with the apply button. Both a
 * press of that button and a direct call end in the same method, which validates, saves, calls
 * back and may then close. The options are kept as a member and can change after construction, so
 * each step reads them when it runs.
 */
#include "app/shared/components/filtros/filtros_widget.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/shared/components/buttons/button_widget.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/form_fields/form_widget.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"

// Widgets are built top to bottom and the two setters run last, since they reach through `fechar_`
// and `filtrar_`, which must exist by then.
FiltrosWidget::FiltrosWidget(QList<QWidget*> filtros, std::function<void()> onAplicarFiltrosPressed,
                             Orientation orientation, Options options, QWidget* parent)
    : QFrame(parent), onAplicar_(std::move(onAplicarFiltrosPressed)), options_(std::move(options)) {
    setObjectName(QStringLiteral("FiltrosWidget"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("FiltrosWidget { background: white; border-left: 1px solid %1; }")
                      .arg(AppTheme::lightGrey().name()));
    auto* coluna = new QVBoxLayout(this);
    // The left border is the frame's own: nothing inside is laid over it.
    coluna->setContentsMargins(1, 0, 0, 15);
    coluna->setSpacing(0);

    auto* cabecalho = new QHBoxLayout;
    cabecalho->setContentsMargins(15, 12, 8, 4);
    auto* titulo = new QLabel(QStringLiteral("Filtros"), this);
    titulo->setObjectName(QStringLiteral("FiltrosTitulo"));
    titulo->setStyleSheet(QStringLiteral("font-size: 22px; font-weight: 500;"));
    cabecalho->addWidget(titulo, 1);
    fechar_ = new QToolButton(this);
    fechar_->setObjectName(QStringLiteral("BtnFecharFiltros"));
    fechar_->setIcon(QIcon(AppIcons::close(22, AppTheme::onSurface())));
    fechar_->setIconSize(QSize(22, 22));
    fechar_->setAutoRaise(true);
    fechar_->setToolTip(QStringLiteral("Fechar"));
    connect(fechar_, &QToolButton::clicked, this, &FiltrosWidget::fechar);
    cabecalho->addWidget(fechar_);
    coluna->addLayout(cabecalho);

    auto* rolagem = new QScrollArea(this);
    rolagem->setObjectName(QStringLiteral("FiltrosRolagem"));
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    rolagem->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    form_ = new FormWidget;
    form_->setObjectName(QStringLiteral("FiltrosForm"));
    form_->setAttribute(Qt::WA_StyledBackground);
    // The id selector keeps the white background on the form itself; a bare rule would also apply
    // to the filter pieces inside it.
    form_->setStyleSheet(QStringLiteral("#FiltrosForm { background: white; }"));
    rolagem->viewport()->setObjectName(QStringLiteral("FiltrosViewport"));
    rolagem->viewport()->setStyleSheet(QStringLiteral("#FiltrosViewport { background: white; }"));
    coluna_ = new QVBoxLayout(form_);
    coluna_->setContentsMargins(15, 15, 15, 15);
    coluna_->setSpacing(16);
    // Adding a piece to the form's layout makes the form its parent, so the panel owns the pieces
    // from here on.
    for (QWidget* filtro : filtros) coluna_->addWidget(filtro);
    // Takes up the spare height, so a few short filters stay at the top instead of spreading out.
    coluna_->addStretch(1);
    rolagem->setWidget(form_);
    coluna->addWidget(rolagem, 1);

    ButtonWidgetOptions look;
    look.key = QStringLiteral("BtnFiltrosWidget");
    filtrar_ = new ButtonWidget([this] { aplicar(); }, QStringLiteral("Filtrar"), look, this);
    auto* rodape = new QHBoxLayout;
    rodape->setContentsMargins(15, 8, 15, 0);
    rodape->addWidget(filtrar_);
    coluna->addLayout(rodape);
    setFiltrarButtonEnabled(options_.filtrarButtonEnabled);
    setOrientation(orientation);
}

void FiltrosWidget::setOrientation(Orientation orientation) {
    fechar_->setVisible(orientation == Orientation::portrait);
}

void FiltrosWidget::setFiltrarButtonEnabled(bool enabled) {
    options_.filtrarButtonEnabled = enabled;
    filtrar_->setEnabled(enabled);
}

// Also returns false when filtering is disabled, which matters for direct calls that bypass the
// button, and when any step throws.
bool FiltrosWidget::aplicar() {
    if (!options_.filtrarButtonEnabled) return false;
    try {
        if (!form_->validate()) {
            form_->setAutovalidate(true);
            return false;
        }
        form_->save();
        // Runs after `save`, so the callback finds the fields' values already handed over. If it
        // throws, the closing below is skipped and the panel stays open with the error shown.
        if (onAplicar_) onAplicar_();
        if (options_.popOnAplicarFiltrosPressed) fechar();
    } catch (const std::exception& e) {
        qDebug() << "FiltrosWidget:" << e.what();
        ErrorDialog::show(this, e);
        return false;
    }
    return true;
}

void FiltrosWidget::fechar() {
    if (options_.onFechar)
        options_.onFechar();
    else
        DialogRoute::closeRouteOf(this);
}

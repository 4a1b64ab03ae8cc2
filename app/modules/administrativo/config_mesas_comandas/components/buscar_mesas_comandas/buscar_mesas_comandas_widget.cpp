/*
 * Builds a caption and a text field and keeps them in step with the controller in both directions.
 * Typing goes to the controller through setIdentificador, and its changed signal comes back to
 * atualizar, which redraws caption, text and visibility.
 */
#include "app/modules/administrativo/config_mesas_comandas/components/buscar_mesas_comandas/buscar_mesas_comandas_widget.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/shared/components/widgets/visibilidade.h"

BuscarMesasComandasWidget::BuscarMesasComandasWidget(BuscarMesasComandasWidgetController* controller,
                                                     QWidget* parent)
    : QWidget(parent), controller_(controller) {
    setObjectName(QStringLiteral("BuscarMesasComandasWidget"));
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 15);
    coluna->setSpacing(15);
    legenda_ = new QLabel(this);
    legenda_->setStyleSheet(QStringLiteral("font-weight: 600;"));
    coluna->addWidget(legenda_);
    campo_ = new QLineEdit(this);
    campo_->setObjectName(QStringLiteral("BuscarMesasComandas"));
    coluna->addWidget(campo_);
    // textEdited fires for user edits but not for setText, so the refresh in atualizar does not
    // feed back into the controller.
    connect(campo_, &QLineEdit::textEdited, this, [this](const QString& texto) {
        if (controller_) controller_->setIdentificador(texto);
    });
    connect(controller_, &BuscarMesasComandasWidgetController::changed, this, &BuscarMesasComandasWidget::atualizar);
    controller_->load();
    // load sends no signal when nothing is stored, so the first display needs this explicit call.
    atualizar();
}

void BuscarMesasComandasWidget::atualizar() {
    if (!controller_) return;
    legenda_->setText(controller_->isComandaOrMesa() ? QStringLiteral("Comanda") : QStringLiteral("Mesa"));
    const QString texto = controller_->identificador().value_or(QString());
    // setText moves the cursor to the end, so equal text is left alone while the operator types
    // mid-word.
    if (campo_->text() != texto) campo_->setText(texto);
    aplicarVisibilidade(this, controller_->config().habilitado());
}

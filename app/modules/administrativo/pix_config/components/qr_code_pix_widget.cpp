/*
 * Shows one PIX charge as a QR code with two actions beneath it, copying the payload and printing
 * the code. The constructor stacks the widgets in one column and wires both buttons to the methods
 * below. The QR image, the clipboard text and the print job all come from the same stored payload,
 * so they cannot disagree.
 */
#include "app/modules/administrativo/pix_config/components/qr_code_pix_widget.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/qr_code_pixmap.h"
#include "app/shared/time/app_timer.h"

QrCodePixWidget::QrCodePixWidget(QString payload, int total, int pagina, QString valor, Imprimir imprimir,
                                 QWidget* parent)
    : QWidget(parent),
      payload_(std::move(payload)),
      total_(total),
      pagina_(pagina),
      valor_(std::move(valor)),
      imprimir_(std::move(imprimir)),
      copiar_(new QPushButton(QStringLiteral("Pix Copia e Cola"))),
      copiado_(new QLabel(QStringLiteral("✓ Código copiado!"))) {
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(4);
    auto* codigo = new QLabel;
    codigo->setObjectName(QStringLiteral("QrCodePix"));
    codigo->setPixmap(QrCodePixmap::draw(payload_, 232));
    codigo->setAlignment(Qt::AlignHCenter);
    coluna->addWidget(codigo, 0, Qt::AlignHCenter);

    copiar_->setObjectName(QStringLiteral("btn copiar pix"));
    copiar_->setFlat(true);
    copiar_->setIcon(AppIcons::contentPaste(18, AppTheme::current().colors().primary));
    connect(copiar_, &QPushButton::clicked, this, &QrCodePixWidget::copiar);
    coluna->addWidget(copiar_, 0, Qt::AlignHCenter);
    copiado_->setObjectName(QStringLiteral("PixCodigoCopiado"));
    copiado_->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::success().name()));
    copiado_->setAlignment(Qt::AlignHCenter);
    // The label is at least as tall as the button it stands in for, so the swap in copiar() does
    // not pull the print button upwards.
    copiado_->setMinimumHeight(copiar_->sizeHint().height());
    copiado_->hide();
    coluna->addWidget(copiado_, 0, Qt::AlignHCenter);

    auto* imprimirBotao = new QPushButton(QStringLiteral("Imprimir QR Code"));
    imprimirBotao->setObjectName(QStringLiteral("btn imprimir pix"));
    imprimirBotao->setFlat(true);
    imprimirBotao->setIcon(AppIcons::printer(18, AppTheme::current().colors().primary));
    connect(imprimirBotao, &QPushButton::clicked, this, &QrCodePixWidget::imprimir);
    coluna->addWidget(imprimirBotao, 0, Qt::AlignHCenter);
}

void QrCodePixWidget::copiar() {
    QGuiApplication::clipboard()->setText(payload_);
    copiar_->hide();
    copiado_->show();
    // The copy button stays hidden until this fires, so it cannot be clicked again and a second
    // timer does not overlap the first.
    AppTimer::singleShot(2000, this, [this] {
        copiado_->hide();
        copiar_->show();
    });
}

void QrCodePixWidget::imprimir() {
    // Calling an empty std::function would throw std::bad_function_call, so without a print
    // callback the click does nothing.
    if (!imprimir_) return;
    // The job holds its own copies instead of this, so it reads nothing from the widget while it
    // runs on the worker.
    std::function<void()> trabalho = [imprimir = imprimir_, payload = payload_, total = total_, pagina = pagina_,
                                      valor = valor_] { imprimir(payload, total, pagina, valor); };
    OffUiThread::run(this, std::move(trabalho), [this](std::exception_ptr falha) {
        if (falha) ErrorDialog::show(this, falha);
    });
}

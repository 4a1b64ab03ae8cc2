#include "app/modules/administrativo/catalogo_online/components/logo_empresa_widget.h"

#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/shared/components/crop/crop_image_widget.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/popup_menu/default_popup_menu.h"
#include "app/shared/components/theme/app_theme.h"

namespace logo_empresa_widget {
constexpr int kLado = 120;
enum class Escolha { galeria = 1, remover = 2 };
}  // namespace logo_empresa_widget

LogoEmpresaWidget::LogoEmpresaWidget(QByteArray logo, std::function<void(const QByteArray&)> onChanged, QWidget* parent)
    : QWidget(parent), logo_(std::move(logo)), onChanged_(std::move(onChanged)) {
    setObjectName(QStringLiteral("LogoEmpresaWidget"));
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 8);
    coluna->setSpacing(6);
    auto* titulo = new QLabel(QStringLiteral("Logo da empresa"));
    titulo->setStyleSheet(QStringLiteral("font-weight: 600;"));
    coluna->addWidget(titulo, 0, Qt::AlignHCenter);
    imagem_ = new QToolButton;
    imagem_->setObjectName(QStringLiteral("LogoEmpresaImagem"));
    imagem_->setFixedSize(logo_empresa_widget::kLado, logo_empresa_widget::kLado);
    imagem_->setIconSize(QSize(logo_empresa_widget::kLado - 8, logo_empresa_widget::kLado - 8));
    imagem_->setCursor(Qt::PointingHandCursor);
    imagem_->setStyleSheet(QStringLiteral("QToolButton { border: 1px dashed %1; border-radius: 12px; background: white; }")
                               .arg(AppTheme::lightGrey().name()));
    connect(imagem_, &QToolButton::clicked, this, [this] { editar(); });
    coluna->addWidget(imagem_, 0, Qt::AlignHCenter);
    auto* dica = new QLabel(QStringLiteral("Clique sobre a imagem para editá-la"));
    dica->setStyleSheet(QStringLiteral("font-size: 12px; color: %1;").arg(AppTheme::muted().name()));
    coluna->addWidget(dica, 0, Qt::AlignHCenter);
    mostrar();
}

void LogoEmpresaWidget::setLogo(const QByteArray& logo) {
    logo_ = logo;
    mostrar();
}

void LogoEmpresaWidget::mostrar() {
    QPixmap imagem;
    if (!logo_.isEmpty()) imagem.loadFromData(logo_);
    imagem_->setIcon(imagem.isNull() ? QIcon(AppIcons::building(48, AppTheme::muted())) : QIcon(imagem));
}

QCoro::Task<> LogoEmpresaWidget::editar() {
    using logo_empresa_widget::Escolha;
    QPointer<LogoEmpresaWidget> self(this);
    QList<DefaultPopupMenuItem> entradas{
        DefaultPopupMenuItem::text(QStringLiteral("Galeria"), [] { return QVariant(static_cast<int>(Escolha::galeria)); })};
    if (!logo_.isEmpty())
        entradas << DefaultPopupMenuItem::text(QStringLiteral("Remover Imagem"),
                                               [] { return QVariant(static_cast<int>(Escolha::remover)); });
    const QPoint canto = imagem_->mapToGlobal(QPoint(0, imagem_->height()));
    const std::optional<QVariant> escolha = co_await showPopupMenu(this, entradas, canto);
    if (!self || !escolha) co_return;
    if (escolha->toInt() == static_cast<int>(Escolha::remover)) {
        setLogo(QByteArray());
        if (onChanged_) onChanged_(QByteArray());
        co_return;
    }
    CropImageOptions options;
    const std::optional<QByteArrayList> cortadas = co_await CropImageWidget::open(options);
    if (!self || !cortadas || cortadas->isEmpty()) co_return;
    setLogo(cortadas->first());
    if (onChanged_) onChanged_(logo_);
}

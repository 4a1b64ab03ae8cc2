/*
 * Shows the company's logo, or an invitation to add one, and lets a tap replace or remove it. Area
 * paints straight from the owner's logo_ and opcoes_, so a change needs only a repaint. A tap goes
 * from Area to editar, which awaits the menu and then the crop page, stores the result with
 * setLogo and reports it through onChanged_. setLogo on its own does not report, so code that sets
 * the logo from outside gets no callback.
 */
#include "app/modules/administrativo/catalogo_online/components/logo_empresa_widget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/modules/administrativo/catalogo_online/components/catalogo_online_icons.h"
#include "app/shared/components/crop/crop_image_widget.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/popup_menu/default_popup_menu.h"
#include "app/shared/components/theme/app_theme.h"

namespace logo_empresa_widget {

enum class Escolha { galeria = 1, remover = 2 };

// The area: the light translucent grey, the image or the empty state painted over it, and the
// position of the last tap kept for the menu.
class Area : public QToolButton {
public:
    // The reference holds because the area is a child of the widget it points to and goes with it.
    Area(LogoEmpresaWidget& dono) : dono_(dono) {}

    // Kept because clicked carries no position. A click from the keyboard reuses the last one, or
    // (0, 0) if there was none.
    QPoint ultimoToque;
    // The painter's copy of the option's margin; setMargem changes both together.
    QMargins margem;

protected:
    void mousePressEvent(QMouseEvent* event) override {
        ultimoToque = event->position().toPoint();
        // Without the base call the button would not go down and clicked would never come.
        QToolButton::mousePressEvent(event);
    }
    // Paints the shape, then the logo inside the margin. Bytes that cannot be read as a picture
    // give a null pixmap and fall through to the empty state, just as no logo does.
    void paintEvent(QPaintEvent*) override {
        const LogoEmpresaWidget::Opcoes& o = dono_.opcoes();
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath forma;
        if (o.forma == LogoEmpresaWidget::Forma::circulo) {
            forma.addEllipse(QRectF(rect()));
        } else {
            forma.addRoundedRect(QRectF(rect()), 8, 8);
        }
        p.fillPath(forma, QColor(0, 0, 0, 18));
        const QRect dentro = rect().marginsRemoved(margem);
        if (!dono_.logo().isEmpty()) {
            const QPixmap desenho = LogoEmpresaWidget::desenhar(dono_.logo(), o, dentro.size());
            if (!desenho.isNull()) {
                // Only contain is sure to fit inside the margin without being cut. With cover the
                // pixmap can be larger than the space: 200 x 100 drawn for 100 x 100 starts at x =
                // -50, and the clip trims both sides.
                if (o.ajuste != LogoEmpresaWidget::Ajuste::contain) p.setClipPath(forma);
                p.drawPixmap(dentro.x() + (dentro.width() - desenho.width()) / 2,
                             dentro.y() + (dentro.height() - desenho.height()) / 2, desenho);
                return;
            }
        }
        const QPixmap icone = CatalogoOnlineIcons::adicionarFoto(28, AppTheme::muted());
        QFont fonte = font();
        const int linhas = (o.titulo.isEmpty() ? 0 : 1) + (o.subtitulo.isEmpty() ? 0 : 1);
        // The icon and the lines present are centred as one block. With a line height of 16 and
        // both texts it is 28 + 2 * 18 = 64, so in a height of 100 it starts at 18.
        const int alturaTotal = icone.height() + linhas * (fontMetrics().height() + 2);
        int y = dentro.y() + (dentro.height() - alturaTotal) / 2;
        p.drawPixmap(dentro.x() + (dentro.width() - icone.width()) / 2, y, icone);
        y += icone.height() + 2;
        p.setPen(AppTheme::onSurface());
        if (!o.titulo.isEmpty()) {
            fonte.setWeight(QFont::DemiBold);
            p.setFont(fonte);
            p.drawText(QRect(dentro.x(), y, dentro.width(), fontMetrics().height()), Qt::AlignCenter, o.titulo);
            y += fontMetrics().height() + 2;
        }
        if (!o.subtitulo.isEmpty()) {
            fonte.setWeight(QFont::Normal);
            fonte.setPixelSize(12);
            p.setFont(fonte);
            p.setPen(AppTheme::muted());
            p.drawText(QRect(dentro.x(), y, dentro.width(), fontMetrics().height()), Qt::AlignCenter, o.subtitulo);
        }
    }

private:
    LogoEmpresaWidget& dono_;
};

}  // namespace logo_empresa_widget

LogoEmpresaWidget::LogoEmpresaWidget(QByteArray logo, std::function<void(const QByteArray&)> onChanged, QWidget* parent)
    : LogoEmpresaWidget(std::move(logo), std::move(onChanged), Opcoes{}, parent) {}

LogoEmpresaWidget::LogoEmpresaWidget(QByteArray logo, std::function<void(const QByteArray&)> onChanged, Opcoes opcoes,
                                     QWidget* parent)
    : QWidget(parent), logo_(std::move(logo)), onChanged_(std::move(onChanged)), opcoes_(std::move(opcoes)) {
    setObjectName(QStringLiteral("LogoEmpresaWidget"));
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    auto* area = new logo_empresa_widget::Area(*this);
    imagem_ = area;
    imagem_->setObjectName(opcoes_.key);
    imagem_->setCursor(Qt::PointingHandCursor);
    // altura is the room for the picture itself, so the margins are added: 100 with 8 above and
    // below gives 116, and painting takes the 16 off again.
    imagem_->setFixedHeight(opcoes_.altura + opcoes_.margem.top() + opcoes_.margem.bottom());
    // Equal sides, or the ellipse would not be a circle.
    if (opcoes_.forma == Forma::circulo) imagem_->setFixedWidth(imagem_->height());
    imagem_->setSizePolicy(opcoes_.forma == Forma::circulo ? QSizePolicy::Fixed : QSizePolicy::Expanding, QSizePolicy::Fixed);
    area->margem = opcoes_.margem;
    // The edit runs on as a coroutine after the click returns, so the position is passed by value.
    connect(imagem_, &QToolButton::clicked, this, [this, area] { editar(area->ultimoToque); });
    coluna->addWidget(imagem_, 0, opcoes_.forma == Forma::circulo ? Qt::AlignHCenter : Qt::Alignment());
    mostrar();
}

void LogoEmpresaWidget::setLogo(const QByteArray& logo) {
    logo_ = logo;
    mostrar();
}

void LogoEmpresaWidget::setMargem(const QMargins& margem) {
    // Stored in both places because desenhar's caller paints with the area's copy while opcoes()
    // shows this one.
    opcoes_.margem = margem;
    static_cast<logo_empresa_widget::Area*>(imagem_)->margem = margem;
    imagem_->update();
}

// Gives the logo scaled for `tamanho`, or a null pixmap when there are no bytes, they do not
// decode or the space is empty. The result may differ from `tamanho` in either side, so the caller
// centres it.
QPixmap LogoEmpresaWidget::desenhar(const QByteArray& imagem, const Opcoes& opcoes, QSize tamanho) {
    QPixmap original;
    if (imagem.isEmpty() || !original.loadFromData(imagem) || tamanho.isEmpty()) return QPixmap();
    switch (opcoes.ajuste) {
    case Ajuste::cover:
        // Fills the whole space and may go past it on one side; cutting the excess is left to the
        // painter.
        return original.scaled(tamanho, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    case Ajuste::scaleDown:
        // Never enlarges: a 50 x 50 logo in a 100 x 100 space stays as it is, where contain would
        // bring it to 100 x 100.
        if (original.width() <= tamanho.width() && original.height() <= tamanho.height()) return original;
        return original.scaled(tamanho, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    case Ajuste::contain:
        break;
    }
    return original.scaled(tamanho, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void LogoEmpresaWidget::mostrar() {
    // The hint repeats the title only while there is no logo.
    imagem_->setToolTip(logo_.isEmpty() ? opcoes_.titulo : QString());
    imagem_->update();
}

QCoro::Task<> LogoEmpresaWidget::editar(QPoint toque) {
    using logo_empresa_widget::Escolha;
    // The widget may be destroyed while the menu or the crop page is open, so self is checked
    // after each wait before a member is touched.
    QPointer<LogoEmpresaWidget> self(this);
    constexpr int kIconeMenu = 20;
    DefaultPopupMenuItem galeria =
        DefaultPopupMenuItem::text(QStringLiteral("Galeria"), [] { return QVariant(static_cast<int>(Escolha::galeria)); });
    galeria.icon = CatalogoOnlineIcons::galeria(kIconeMenu, AppTheme::onSurface());
    QList<DefaultPopupMenuItem> entradas{galeria};
    // Removing is offered only when there is something to remove.
    if (!logo_.isEmpty()) {
        DefaultPopupMenuItem remover = DefaultPopupMenuItem::text(QStringLiteral("Remover Imagem"),
                                                                  [] { return QVariant(static_cast<int>(Escolha::remover)); });
        remover.icon = AppIcons::deleteOutline(kIconeMenu, AppTheme::onSurface());
        entradas << remover;
    }
    const std::optional<QVariant> escolha = co_await showPopupMenu(this, entradas, imagem_->mapToGlobal(toque));
    if (!self || !escolha) co_return;
    if (escolha->toInt() == static_cast<int>(Escolha::remover)) {
        setLogo(QByteArray());
        // Empty bytes tell the owner that the logo was removed.
        if (onChanged_) onChanged_(QByteArray());
        co_return;
    }
    CropImageOptions options;
    options.fixedMode = opcoes_.modoCorte;
    options.pickFiles = opcoes_.escolherArquivos;
    std::optional<QByteArrayList> cortadas;
    // The failure is kept and handled after the try, so that the check of self comes first whether
    // the page returned or threw; the error dialog needs a living widget.
    std::exception_ptr falha;
    try {
        cortadas = co_await CropImageWidget::open(options);
    } catch (...) {
        falha = std::current_exception();
    }
    if (!self) co_return;
    if (falha) {
        ErrorDialog::show(this, falha);
        co_return;
    }
    // The crop page refuses a file that is no picture itself, and closes with nothing.
    if (!cortadas || cortadas->isEmpty()) co_return;
    // One logo is held, so only the first cropped picture is used. It is stored before the
    // callback runs, so the owner already finds the new logo in the widget.
    setLogo(cortadas->first());
    if (onChanged_) onChanged_(logo_);
}

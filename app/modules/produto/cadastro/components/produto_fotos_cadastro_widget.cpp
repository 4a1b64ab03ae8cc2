/*
 * Shows the photos of the product held by the controller and sends each edit back through it.
 * Adding, removing or promoting a photo changes the product first, and atualizar() then rebuilds
 * the strip and the large picture from it, so the widget keeps no photo list of its own. The
 * selected index lives in the product too, which is how the thumbnails, the large picture and the
 * menu agree on one photo. The crop dialog's coroutine and the menu's handlers can outlive the
 * panel, so they hold a QPointer to it and test it first.
 */
#include "app/modules/produto/cadastro/components/produto_fotos_cadastro_widget.h"

#include <QCursor>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/modules/produto/components/foto_produto/foto_produto_controller.h"
#include "app/modules/produto/components/foto_produto/foto_produto_widget.h"
#include "app/shared/components/crop/crop_image_widget.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/popup_menu/default_popup_menu.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace {

// A thumbnail that runs `onTap` when pressed.
class FotoTocavel : public FotoProdutoWidget {
public:
    FotoTocavel(FotoProdutoController* controller, int lado, std::function<void()> onTap, QWidget* parent = nullptr)
        : FotoProdutoWidget(controller, lado, lado, parent), onTap_(std::move(onTap)) {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // The event is not looked at: any mouse button counts, and the action runs on the press, not
    // on the release.
    void mousePressEvent(QMouseEvent*) override {
        if (onTap_) onTap_();
    }

private:
    std::function<void()> onTap_;
};

}  // namespace

// Counts the photos already visible with those just picked: 5 and 2 make 7 and pass, 5 and 3 make
// 8 and throw.
void ProdutoFotosCadastroWidget::verificarQuantidade(int escolhidas, int visiveis) {
    if (escolhidas + visiveis > kMaximoFotos) throw AppException(QStringLiteral("Não é possível salvar mais de 7 imagens."));
}

ProdutoFotosCadastroWidget::ProdutoFotosCadastroWidget(std::shared_ptr<ProdutoCadastroController> controller, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    setObjectName(QStringLiteral("ProdutoFotosCadastroWidget"));
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    // Kept as a member because atualizar() changes its photo. The empty tile's controller below
    // never receives one, so no pointer to it is kept.
    grande_ = new FotoProdutoController(nullptr, QSize(160, 160), this);

    // The returned task is dropped: a QCoro coroutine starts at once and runs on without its
    // handle.
    vazia_ = new FotoTocavel(new FotoProdutoController(nullptr, QSize(160, 160), this), 160, [this] { adicionar(); });
    vazia_->setObjectName(QStringLiteral("Foto vazia"));
    coluna->addWidget(vazia_, 0, Qt::AlignHCenter);

    // The large picture and the strip share one container, so a single call shows or hides both.
    comFotos_ = new QWidget;
    auto* colunaFotos = new QVBoxLayout(comFotos_);
    colunaFotos->setContentsMargins(0, 0, 0, 0);
    colunaFotos->setSpacing(15);
    auto* grande = new FotoTocavel(grande_, 160, [this] { abrirMenu(); });
    grande->setObjectName(QStringLiteral("Foto selecionada"));
    colunaFotos->addWidget(grande, 0, Qt::AlignHCenter);
    auto* faixa = new QWidget;
    faixa_ = new QHBoxLayout(faixa);
    faixa_->setContentsMargins(0, 0, 0, 0);
    faixa_->setSpacing(15);
    colunaFotos->addWidget(faixa, 0, Qt::AlignHCenter);
    coluna->addWidget(comFotos_);

    // Left without a layout here; atualizar() puts it in the strip or under the empty picture, and
    // that gives it a parent.
    adicionar_ = new QToolButton;
    adicionar_->setObjectName(QStringLiteral("Adicionar nova foto"));
    adicionar_->setToolTip(QStringLiteral("Adicionar nova foto"));
    adicionar_->setText(QStringLiteral("+"));
    adicionar_->setFixedSize(70, 48);
    connect(adicionar_, &QToolButton::clicked, this, [this] { adicionar(); });
    atualizar();
}

void ProdutoFotosCadastroWidget::atualizar() {
    const std::shared_ptr<ProdutoStore> p = controller_->produto();
    const QList<std::shared_ptr<ProdFotoStore>> visiveis = p->fotosVisiveis();
    // An index outside the visible photos goes back to the first one: with two photos left, an
    // index of 2 becomes 0. With no photos the index is left alone.
    if (!visiveis.isEmpty() && (p->indexFotoSelecionada() < 0 || p->indexFotoSelecionada() >= visiveis.size()))
        p->setIndexFotoSelecionada(0);
    vazia_->setVisible(visiveis.isEmpty());
    comFotos_->setVisible(!visiveis.isEmpty());
    // Taken out before the thumbnails are added again, so that it ends up after the last of them.
    faixa_->removeWidget(adicionar_);
    // A tap on a thumbnail rebuilds the strip from inside that thumbnail's own mouse handler,
    // so the old ones leave the layout now and are deleted once the event is over.
    for (QWidget* antiga : miniaturas_) {
        faixa_->removeWidget(antiga);
        antiga->hide();
        antiga->deleteLater();
    }
    miniaturas_.clear();
    for (int i = 0; i < visiveis.size(); ++i) {
        // The picture controller has to exist before the widget that takes it, so it starts
        // without a parent and is handed to the widget below; the two are then deleted together.
        auto* miniatura = new FotoProdutoController(nullptr, QSize(48, 48));
        auto* widget = new FotoTocavel(miniatura, 48, [this, i] {
            controller_->produto()->setIndexFotoSelecionada(i);
            atualizar();
        });
        miniatura->setParent(widget);
        widget->setObjectName(QStringLiteral("Miniatura %1").arg(i + 1));
        // With a single photo the hint would tell nothing, so it appears from two photos on.
        widget->setToolTip(visiveis[i]->principal() && visiveis.size() > 1 ? QStringLiteral("Principal") : QString());
        miniatura->setFoto(visiveis[i]->foto());
        faixa_->addWidget(widget);
        miniaturas_ << widget;
    }
    // Without photos the add tile sits under the stand-in picture.
    if (visiveis.isEmpty())
        static_cast<QVBoxLayout*>(layout())->addWidget(adicionar_, 0, Qt::AlignHCenter);
    else
        faixa_->addWidget(adicionar_);
    // Six visible photos still show the tile, seven hide it.
    adicionar_->setVisible(visiveis.size() < kMaximoFotos);
    const std::shared_ptr<ProdFotoStore> selecionada = p->fotoSelecionada();
    grande_->setFoto(selecionada ? selecionada->foto() : QByteArray());
}

// The strip is rebuilt once for the whole batch. The limit is not tested here: adicionar() gives
// that check to the picker.
void ProdutoFotosCadastroWidget::adicionarImagens(const QByteArrayList& imagens) {
    for (const QByteArray& imagem : imagens) controller_->adicionarFoto(imagem);
    atualizar();
}

QCoro::Task<> ProdutoFotosCadastroWidget::adicionar() {
    QPointer<ProdutoFotosCadastroWidget> self(this);
    CropImageOptions opcoes;
    opcoes.multiple = true;
    // Counted before the dialog opens and captured by value, so the check needs neither the panel
    // nor the product while the dialog is up.
    const int visiveis = int(controller_->produto()->fotosVisiveis().size());
    opcoes.onCount = [visiveis](int escolhidas) { verificarQuantidade(escolhidas, visiveis); };
    std::optional<QByteArrayList> imagens;
    try {
        imagens = co_await CropImageWidget::open(opcoes);
    } catch (const std::exception& e) {
        if (self) ErrorDialog::show(self, e);
    }
    // Reached after a cancel, after an error already shown, or with the panel destroyed during the
    // wait; no member may be used before this test.
    if (!self || !imagens) co_return;
    adicionarImagens(*imagens);
}

void ProdutoFotosCadastroWidget::abrirMenu() {
    // The handlers capture this photo, not its index, so the menu acts on the one it was opened
    // for even if the selection moves.
    const std::shared_ptr<ProdFotoStore> foto = controller_->produto()->fotoSelecionada();
    if (!foto) return;
    QPointer<ProdutoFotosCadastroWidget> self(this);
    DefaultPopupMenuItem principal = DefaultPopupMenuItem::text(QStringLiteral("Usar como principal"), [self, foto] {
        if (self) {
            self->controller_->setFotoPrincipal(foto);
            self->atualizar();
        }
        return QVariant();
    });
    principal.enabled = !foto->principal();
    DefaultPopupMenuItem remover = DefaultPopupMenuItem::text(QStringLiteral("Remover"), [self, foto] {
        if (self) {
            self->controller_->removerFoto(foto);
            self->atualizar();
        }
        return QVariant();
    });
    showPopupMenu(this, {principal, remover}, QCursor::pos());
}

/*
 * Shows a page for picking pictures, cropping them one at a time and handing them back as encoded
 * bytes. The page is pushed on the navigator by open; its first show schedules init, which asks
 * for files, decodes them on a worker and fills the controller. From there the controller holds
 * the state: clicks change its image stores, the rebuild methods recreate the strip, mode buttons
 * and crop view from them, and its changed signal sets what is visible and enabled. A cut comes
 * back as a signal from the crop view and is stored in the selected image. Saving, discarding and
 * failing to load end in close, which answers the waiting open once. Long steps are coroutines, so
 * they check that the page still exists after waiting.
 */
#include "app/shared/components/crop/crop_image_widget.h"

#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedLayout>
#include <QTemporaryFile>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/buttons/button_widget.h"
#include "app/shared/components/confirmations/form_confirmation_widget.h"
#include "app/shared/components/dialogs/confirm_dialog.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/dialogs/file_picker_dialog.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/components/widgets/circular_progress_indicator.h"
#include "app/shared/components/widgets/load_widget.h"
#include "app/shared/components/widgets/pop_scope_widget.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/utils/custom_temporary_directory.h"

namespace crop_image_widget {

// The default picker, used when the options bring none. The parameters are taken by value because
// a coroutine outlives the caller's statement: references to temporaries could dangle once it
// suspends.
QCoro::Task<QStringList> pickWithSystemDialog(QString title, QStringList extensions, bool multiple) {
    QStringList patterns;
    for (const QString& extension : extensions) patterns << QStringLiteral("*.") + extension;
    // The patterns end up separated by spaces inside the parentheses, as Qt's file dialogs expect:
    // bmp and png give "Imagens (*.bmp *.png)".
    const QString filter = QStringLiteral("Imagens (%1)").arg(patterns.join(QLatin1Char(' ')));
    // Named before it is awaited: GCC 12 runs both arms of a conditional written inside the
    // awaited call.
    const QFileDialog::FileMode modo = multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile;
    co_return co_await FilePickerDialog::pick(nullptr, title, filter, modo);
}

// Throws when the file cannot be opened. An empty file is no error here: it returns empty bytes,
// which init then refuses because no image can be decoded from them.
QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw AppException(QStringLiteral("Não foi possível ler o arquivo ") + path + QLatin1Char('.'));
    }
    return file.readAll();
}

// A mode button's sign: the crop shape at its ratio, the circle, or a dashed free frame.
QPixmap modeIcon(EnumCropImage mode, const QColor& color) {
    QPixmap pixmap(28, 28);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(color, 2);
    if (mode == EnumCropImage::livre) pen.setStyle(Qt::DashLine);
    p.setPen(pen);
    if (mode == EnumCropImage::circulo) {
        p.drawEllipse(QRectF(4, 4, 20, 20));
        return pixmap;
    }
    // The icons show the proportions their labels name.
    double shape = 1.2;
    // The number is width over height. The free mode has no case and keeps 1.2, so its dashed
    // frame is slightly wider than tall.
    switch (mode) {
        case EnumCropImage::crop_7_5: shape = 7.0 / 5.0; break;
        case EnumCropImage::crop_16_9:
        case EnumCropImage::crop_capa: shape = 16.0 / 9.0; break;
        case EnumCropImage::crop_5_4: shape = 5.0 / 4.0; break;
        case EnumCropImage::crop_square: shape = 1.0; break;
        case EnumCropImage::crop_8_16: shape = 0.5; break;
        default: break;
    }
    // The longer side takes 22 of the 28 pixels and the shorter follows from the ratio. 16:9 gives
    // 22 by 12.375, drawn from (3, 7.8125); 0.5 gives 11 by 22, drawn from (8.5, 3).
    const double w = shape >= 1 ? 22 : 22 * shape;
    const double h = shape >= 1 ? 22 / shape : 22;
    p.drawRoundedRect(QRectF((28 - w) / 2, (28 - h) / 2, w, h), 2, 2);
    return pixmap;
}

// Buttons are redrawn from their own clicks, so they go once the click is over.
void discard(QLayoutItem* item) {
    if (QWidget* widget = item->widget()) {
        widget->hide();
        widget->deleteLater();
    }
    delete item;
}

}  // namespace crop_image_widget

// Builds the empty frame of the page; no picture exists yet. The strip, the modes and the crop
// view are filled by the rebuild methods once init has loaded the files.
CropImageWidget::CropImageWidget(CropImageOptions options, QWidget* parent)
    : QWidget(parent), options_(std::move(options)) {
    setObjectName(QStringLiteral("CropImageWidget"));
    setFocusPolicy(Qt::StrongFocus);
    if (!options_.pickFiles) options_.pickFiles = crop_image_widget::pickWithSystemDialog;
    const AppTheme::Colors& colors = AppTheme::current().colors();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* save = AppBarWidget::iconButton(AppIcons::check(24, Qt::black), QStringLiteral("Salvar"),
                                          QStringLiteral("Btn salvar imagem"));
    auto* bar = new AppBarWidget(QStringLiteral("Imagem"), {.actions = {save}}, this);
    column->addWidget(bar);
    salvarImagem_ = save;
    connect(save, &QToolButton::clicked, this, [this] { salvar(); });

    auto* body = new QWidget;
    stack_ = new QStackedLayout(body);
    // StackAll leaves both layers visible instead of showing just the current one, so the changed
    // handler below has to show and hide the loader and the editor itself.
    stack_->setStackingMode(QStackedLayout::StackAll);
    // The page is never left directly: an attempt (the bar's back button, Escape) asks first.
    column->addWidget(new PopScopeWidget(body, false, this,
                                         [this](bool didPop) {
                                             if (!didPop) sair();
                                         }),
                      1);
    load_ = new LoadWidget(false, new QLabel(controller_.mensagem()), false, body);
    editor_ = new QWidget(body);
    stack_->addWidget(editor_);
    stack_->addWidget(load_);

    auto* editor = new QVBoxLayout(editor_);
    editor->setContentsMargins(0, 8, 0, 16);
    editor->setSpacing(12);
    strip_ = new QScrollArea(editor_);
    strip_->setObjectName(QStringLiteral("CropThumbnails"));
    strip_->setFixedHeight(60 + 8);
    strip_->setFrameShape(QFrame::NoFrame);
    strip_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    strip_->setWidgetResizable(true);
    auto* stripBody = new QWidget;
    thumbs_ = new QHBoxLayout(stripBody);
    thumbs_->setContentsMargins(16, 0, 16, 0);
    thumbs_->setSpacing(8);
    strip_->setWidget(stripBody);
    editor->addWidget(strip_);

    cropArea_ = new QWidget(editor_);
    // The spinner and the crop view share the single cell (0, 0), so the spinner lies over the
    // picture while a cut runs.
    auto* cropStack = new QGridLayout(cropArea_);
    cropStack->setContentsMargins(16, 0, 16, 0);
    spinner_ = new CircularProgressIndicator(44, 4.0, cropArea_);
    cropStack->addWidget(spinner_, 0, 0, Qt::AlignCenter);
    editor->addWidget(cropArea_, 1);

    auto* bottom = new QVBoxLayout;
    bottom->setContentsMargins(16, 0, 16, 0);
    bottom->setSpacing(12);
    modes_ = new QHBoxLayout;
    modes_->setSpacing(6);
    bottom->addLayout(modes_);
    buttons_ = new QHBoxLayout;
    buttons_->setSpacing(8);
    reverter_ = new QPushButton(QStringLiteral("Reverter"), editor_);
    reverter_->setObjectName(QStringLiteral("Btn reverter"));
    reverter_->setMinimumHeight(48);
    reverter_->setCursor(Qt::PointingHandCursor);
    reverter_->setStyleSheet(QStringLiteral(
        "QPushButton { background: transparent; border: 1.5px solid %1; color: %1; border-radius: 24px; "
        "font-size: 16px; font-weight: 600; } QPushButton:disabled { border-color: %2; color: %2; }")
                                 .arg(colors.secondary.name(), AppTheme::lightGrey().name()));
    buttons_->addWidget(reverter_, 1);
    bottom->addLayout(buttons_);
    editor->addLayout(bottom);
    // Creates the cut button in its disabled state. It has to come after the revert button was
    // added, because the first call appends to the row and later calls keep that position.
    refreshCortar(false);
    connect(reverter_, &QPushButton::clicked, this, &CropImageWidget::reverter);
    // Derives the state of the widgets from the controller alone, so a path that changes the
    // controller needs no widget code of its own. Cutting needs a selected image and a view that
    // reported ready; reverting needs an image that differs from its original.
    connect(&controller_, &CropImageController::changed, this, [this] {
        load_->setShown(controller_.loading());
        editor_->setVisible(!controller_.loading());
        spinner_->setVisible(controller_.isCropping());
        CropImageStore* selected = controller_.imagemSelecionado();
        refreshCortar(selected && controller_.status() == CropView::Status::ready);
        reverter_->setEnabled(selected && selected->imagemAlterada());
        salvarImagem_->setEnabled(!ocupada());
    });
}

void CropImageWidget::refreshCortar(bool enabled) {
    // Skips the work when the state is unchanged, which matters because this runs on each changed
    // signal. The comparison relies on a button built without an action being disabled.
    if (cortar_ && cortar_->isEnabled() == enabled) return;
    // The standard button takes its action once: a button of the other state replaces it.
    auto* button = new ButtonWidget(enabled ? std::function<void()>([this] { cortar(); }) : nullptr,
                                    QStringLiteral("Cortar"),
                                    {.style = ButtonDefaultStyle::Secondary, .key = QStringLiteral("Btn cortar")}, editor_);
    if (cortar_) {
        // The layout hands back the item that held the old button; it is ours to delete.
        delete buttons_->replaceWidget(cortar_, button);
        // A child added to a parent that is already visible stays hidden until it is shown
        // explicitly.
        button->show();
        // It may be the button whose click got us here.
        cortar_->hide();
        cortar_->deleteLater();
    } else {
        buttons_->addWidget(button, 1);
    }
    cortar_ = button;
}

// Pushes the page and waits for its answer. The caller gets nullopt alike for a cancelled picker,
// a failed load, discarded work and the deletion of the last image; a list of bytes means that the
// pictures were saved.
QCoro::Task<std::optional<QByteArrayList>> CropImageWidget::open(CropImageOptions options) {
    const RouteAnswer result = co_await Navigator::instance().push(new CropImageWidget(std::move(options)),
                                                                   QStringLiteral("crop_image"));
    if (!result || !result->canConvert<QByteArrayList>()) co_return std::nullopt;
    co_return result->value<QByteArrayList>();
}

void CropImageWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A widget can be shown many times, for instance after being hidden, but the files are asked
    // for on the first show alone.
    if (started_) return;
    started_ = true;
    // The page keeps the keys (Escape asks before leaving), not the bar's first button.
    setFocus(Qt::OtherFocusReason);
    controller_.setLoading(true);
    QPointer<CropImageWidget> self(this);
    // Loading is already set, so the loader can appear, and the picker starts from the event loop
    // rather than from inside the show event.
    QTimer::singleShot(0, this, [self] {
        if (self) self->init();
    });
}

// Runs once per page: pick, report the count, decode, fill the controller, then draw. Errors from
// these steps are kept in failure and shown at the end, because co_await is not allowed inside a
// catch block.
QCoro::Task<> CropImageWidget::init() {
    QPointer<CropImageWidget> self(this);
    QStringList files;
    std::exception_ptr failure;
    try {
        QStringList extensions;
        extensions << QStringLiteral("bmp") << QStringLiteral("jpeg") << QStringLiteral("jpg")
                   << QStringLiteral("png") << QStringLiteral("webp");
        files = co_await options_.pickFiles(QStringLiteral("Selecione o arquivo"), extensions, options_.multiple);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) co_return;
    try {
        if (failure) std::rethrow_exception(failure);
        // An empty list means the picker was cancelled. The question on leaving is switched off
        // first, since there is nothing to lose.
        if (files.isEmpty()) {
            controller_.confirmarAoSair = false;
            close(std::nullopt);
            co_return;
        }
        // Called before any file is read. If the callback throws, the decoding is skipped and its
        // message is shown like any other load error.
        if (options_.onCount) options_.onCount(static_cast<int>(files.size()));
    } catch (...) {
        failure = std::current_exception();
    }
    // Read and decoded off the page's thread (a photo of millions of pixels takes a while): a
    // file that is no picture is refused here, before the editor could open empty on it.
    auto lidas = std::make_shared<QList<std::pair<QByteArray, QImage>>>();
    if (!failure) {
        std::function<void()> ler = [files, lidas] {
            for (const QString& path : files) {
                QByteArray bytes = crop_image_widget::readFile(path);
                QImage imagem = QImage::fromData(bytes);
                // One bad file refuses the whole selection: with five files and the third
                // unreadable, the two already decoded are dropped too and the page closes after
                // the error.
                if (imagem.isNull()) throw AppException(QStringLiteral("Erro ao decodificar a imagem."));
                lidas->append({std::move(bytes), std::move(imagem)});
            }
        };
        failure = co_await OffUiThread::outcomeOf(std::move(ler));
        if (!self) co_return;
    }
    if (!failure) {
        for (auto& [bytes, imagem] : *lidas) {
            // Computed before the image is moved into the store, as a moved-from image has no
            // size. Portrait pictures give their ratio, 3000 by 4000 being 0.75; landscape ones
            // are capped at 1. The height test avoids a division by zero.
            const double ratio = imagem.height() > 0 ? qMin(1.0, double(imagem.width()) / imagem.height()) : 1.0;
            auto* store = new CropImageStore(bytes, std::move(imagem));
            store->setInitialSize(ratio);
            controller_.addImage(store);
        }
        // The list cannot be empty here, since an empty pick returned earlier and each file read
        // added one image. Selecting comes before rebuild, which creates no crop view without a
        // selected image.
        controller_.images().first()->setSelecionado(true);
        controller_.setLoading(false);
        rebuild();
        co_return;
    }
    // The page leaves once the operator has read why.
    co_await ErrorDialog::show(this, failure);
    if (self) close(std::nullopt);
}

// Ends the route with the answer that open is waiting for. The flag makes a second call harmless,
// so two paths that finish close together cannot pop the page beneath this one.
void CropImageWidget::close(std::optional<QByteArrayList> result) {
    if (closed_) return;
    closed_ = true;
    Navigator::instance().popRoute(result ? std::optional<QVariant>(QVariant::fromValue(*result))
                                          : std::nullopt);
}

// Needed whenever the selection or the list of images changes. The signal is sent last, so the
// buttons are set from the state that the new crop view left behind.
void CropImageWidget::rebuild() {
    rebuildStrip();
    rebuildModes();
    rebuildCropView();
    emit controller_.changed();
}

// Recreates the thumbnails from the original pictures, which is why a cut or a revert does not
// need to redraw the strip.
void CropImageWidget::rebuildStrip() {
    using crop_image_widget::discard;
    while (QLayoutItem* item = thumbs_->takeAt(0)) {
        discard(item);
    }
    const QColor selectedBorder = AppTheme::current().colors().primary;
    for (int i = 0; i < controller_.images().size(); ++i) {
        CropImageStore* image = controller_.images()[i];
        auto* thumb = new QToolButton;
        thumb->setObjectName(QStringLiteral("Thumb %1").arg(i));
        thumb->setFixedSize(60, 60);
        thumb->setCursor(Qt::PointingHandCursor);
        // Scaled from the picture decoded already: decoding each photo again on every rebuild of
        // the strip held the page.
        const QPixmap small = QPixmap::fromImage(
            image->decodificadaOriginal().scaled(42, 42, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        QPixmap face(60, 60);
        face.fill(Qt::transparent);
        {
            QPainter p(&face);
            p.setRenderHint(QPainter::Antialiasing);
            p.drawPixmap((60 - small.width()) / 2, (60 - small.height()) / 2, small);
            // The selected thumbnail is darkened and carries a bin, because tapping it again asks
            // about deleting it, while tapping another one switches to that image.
            if (image->selecionado()) {
                p.fillRect(QRectF(1, 1, 58, 58), QColor(60, 60, 60, 153));
                p.drawPixmap(18, 18, AppIcons::deleteOutline(24, Qt::white));
            }
            p.setPen(QPen(image->selecionado() ? selectedBorder : QColor(Qt::black), image->selecionado() ? 2 : 1));
            p.drawRect(QRectF(1, 1, 58, 58));
        }
        thumb->setIcon(QIcon(face));
        thumb->setIconSize(QSize(60, 60));
        thumb->setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 0; background: transparent; }"));
        // The button remembers a position, not an image, so the strip has to be rebuilt after a
        // removal shifts the positions.
        connect(thumb, &QToolButton::clicked, this, [this, i] { imageTap(i); });
        thumbs_->addWidget(thumb);
    }
    thumbs_->addStretch(1);
}

void CropImageWidget::rebuildModes() {
    using crop_image_widget::discard;
    while (QLayoutItem* item = modes_->takeAt(0)) {
        discard(item);
    }
    CropImageStore* selected = controller_.imagemSelecionado();
    QList<EnumCropImage> offered;
    // Without a fixed mode the user chooses among seven. A fixed cover or circle shows just its
    // own button, and other fixed modes show none, leaving the row empty.
    if (!options_.fixedMode) {
        offered = {EnumCropImage::crop_8_16, EnumCropImage::crop_7_5, EnumCropImage::crop_16_9,
                   EnumCropImage::crop_5_4, EnumCropImage::crop_square, EnumCropImage::circulo,
                   EnumCropImage::livre};
    } else if (*options_.fixedMode == EnumCropImage::crop_capa || *options_.fixedMode == EnumCropImage::circulo) {
        offered = {*options_.fixedMode};
    }
    modes_->addStretch(1);
    for (EnumCropImage mode : offered) {
        QColor color = AppTheme::current().colors().secondary;
        if (!selected || selected->modo() != mode) color.setAlphaF(0.5);
        auto* button = new QToolButton;
        button->setObjectName(QStringLiteral("Crop ") + EnumCropImageValues::label(mode));
        button->setToolTip(EnumCropImageValues::label(mode));
        button->setIcon(QIcon(crop_image_widget::modeIcon(mode, color)));
        button->setIconSize(QSize(28, 28));
        button->setFixedSize(44, 44);
        button->setCursor(Qt::PointingHandCursor);
        button->setStyleSheet(QStringLiteral("QToolButton { border: none; border-radius: 22px; } "
                                             "QToolButton:hover { background: #eef0f3; }"));
        connect(button, &QToolButton::clicked, this, [this, mode] {
            if (CropImageStore* image = controller_.imagemSelecionado()) {
                // The stored rectangles were drawn for the previous shape and are dropped before
                // the new view reads its settings. Rebuilding the modes discards the button being
                // clicked, which survives until the click is over thanks to the delayed deletion.
                image->setModoCorte(mode);
                image->clearRects();
                rebuildModes();
                rebuildCropView();
            }
        });
        modes_->addWidget(button);
    }
    modes_->addStretch(1);
}

// Replaces the crop view with one for the selected image's current picture, mode and rectangles.
// With nothing selected the area stays empty and the status stays at nothing, which keeps cutting
// disabled.
void CropImageWidget::rebuildCropView() {
    if (view_) {
        // It may be the one whose signal got us here: gone from sight and silent now, deleted later.
        view_->disconnect(this);
        view_->hide();
        view_->deleteLater();
        view_ = nullptr;
        // A cut still running was of that view and goes with it.
        controller_.setCropping(false);
    }
    controller_.setStatus(CropView::Status::nothing);
    CropImageStore* selected = controller_.imagemSelecionado();
    if (!selected) return;
    view_ = new CropView(selected->quadro(), selected->cropSettings(), cropArea_);
    static_cast<QGridLayout*>(cropArea_->layout())->addWidget(view_, 0, 0);
    // The view was created after the spinner and would otherwise cover it.
    spinner_->raise();
    connect(view_, &CropView::statusChanged, this, [this](CropView::Status status) { controller_.setStatus(status); });
    // The handlers hold the store by plain pointer. They must not outlive it, so removing an image
    // has to be followed by a rebuild, which disconnects this view.
    connect(view_, &CropView::moved, this, [selected](const QRectF& rect) { selected->reportRect(rect); });
    connect(view_, &CropView::failed, this, [this](const QString& message) {
        controller_.setCropping(false);
        ErrorDialog::show(this, AppException(message));
    });
    connect(view_, &CropView::cropped, this, [this, selected](const QByteArray& png, const QImage& cut) {
        try {
            // A name of its own, so two pages never write over each other's picture.
            QTemporaryFile file(getCustomTemporaryDirectory() + QStringLiteral("crop_XXXXXX.png"));
            // A full disk can show up as a short write or as a failed flush, so both are checked.
            // The flush also puts the bytes in the file before its path is passed on. The
            // temporary file is removed when it goes out of scope, including after an exception.
            if (!file.open() || file.write(png) != png.size() || !file.flush()) {
                throw AppException(QStringLiteral("Não foi possível gravar a imagem cortada."));
            }
            selected->getAspectRatio(file.fileName());
            file.close();
            selected->clearFirstRect();
            selected->setImagemCortada(png, cut);
            selected->clearLastRect();
        } catch (const std::exception& error) {
            ErrorDialog::show(this, error);
        }
        // Reached after success and failure alike, so the page never stays busy. The rebuild waits
        // for the event loop, letting the view finish its signal before it is replaced by one that
        // shows the stored picture.
        controller_.setCropping(false);
        QPointer<CropImageWidget> self(this);
        QTimer::singleShot(0, this, [self] {
            if (self) self->rebuildCropView();
        });
    });
    view_->show();
}

// Starts a cut and returns; the result arrives through the view's cropped or failed signal. The
// state is checked again here, so a click that comes too early does nothing.
void CropImageWidget::cortar() {
    CropImageStore* selected = controller_.imagemSelecionado();
    if (!selected || !view_ || controller_.status() != CropView::Status::ready) return;
    // Set before the call, so the reset in either handler comes after it even if the view answers
    // at once.
    controller_.setCropping(true);
    view_->crop(selected->isCircleUi());
}

void CropImageWidget::reverter() {
    CropImageStore* selected = controller_.imagemSelecionado();
    if (!selected || !selected->imagemAlterada()) return;
    selected->clearFirstRect();
    // Puts the original bytes and their decoded image back together, so the two stay in step and
    // nothing is decoded again. Several cuts in a row are undone in one go.
    selected->setImagemCortada(selected->imagemOriginal(), selected->decodificadaOriginal());
    rebuildCropView();
    emit controller_.changed();
}

// Tapping another image switches to it, asking first if the current one has changes. Tapping the
// selected image asks whether to delete it. The questions suspend this method, so the page and the
// index are checked again afterwards.
QCoro::Task<> CropImageWidget::imageTap(int index) {
    QPointer<CropImageWidget> self(this);
    const int selected = controller_.indiceSelecionado();
    CropImageStore* current = controller_.imagemSelecionado();
    if (index < 0 || index >= controller_.images().size() || !current) co_return;
    if (current->alterado() && index != selected) {
        ConfirmDialogOptions descartar;
        descartar.textConfirmButton = QStringLiteral("DESCARTAR");
        const bool descartou = co_await ConfirmDialog::confirm(
            this, QStringLiteral("Descartar alterações"), QStringLiteral("Deseja descartar as alterações?"),
            descartar);
        if (!self || !descartou) co_return;
    }
    bool excluir = false;
    if (index == selected) {
        ConfirmDialogOptions excluirOptions;
        excluirOptions.textConfirmButton = QStringLiteral("EXCLUIR");
        excluir = co_await ConfirmDialog::confirm(this, QStringLiteral("Excluir imagem"),
                                                  QStringLiteral("Deseja excluir a imagem?"), excluirOptions);
        if (!self) co_return;
    }
    // The strip may have changed while the question was open.
    if (index >= controller_.images().size()) co_return;
    trocar(index);
    if (excluir) this->excluir(index);
}

// Requires a valid index; imageTap checks it. The old selection is cleared before the new one is
// set, so the image remains selected even when both are the same.
void CropImageWidget::trocar(int index) {
    if (CropImageStore* current = controller_.imagemSelecionado()) {
        current->clearRects();
        current->setSelecionado(false);
    }
    controller_.images()[index]->setSelecionado(true);
    // No start value is given, so the scroll runs from wherever the bar stands, and the bar itself
    // limits an end value beyond its range. The animation deletes itself when done.
    auto* scroll = new QPropertyAnimation(strip_->horizontalScrollBar(), "value", this);
    scroll->setDuration(300);
    scroll->setEasingCurve(QEasingCurve::InOutCubic);
    scroll->setEndValue(index * 50);
    scroll->start(QAbstractAnimation::DeleteWhenStopped);
    rebuild();
}

void CropImageWidget::excluir(int index) {
    // An editor without images has nothing to show, so deleting the last one leaves the page
    // without a result. It also guarantees a neighbour for the selection below.
    if (controller_.images().size() == 1) {
        close(std::nullopt);
        return;
    }
    const bool last = index == controller_.images().size() - 1;
    controller_.images()[index]->setSelecionado(false);
    // The neighbour is selected before the removal, while the indexes still hold. Of three images,
    // deleting index 1 selects index 2, which then moves to 1; deleting index 2, the last, selects
    // index 1.
    controller_.images()[last ? index - 1 : index + 1]->setSelecionado(true);
    controller_.removeImage(index);
    rebuild();
}

// Covers loading, which includes the compression in salvar, and a running cut. Saving and leaving
// both refuse to start during either.
bool CropImageWidget::ocupada() const { return controller_.loading() || controller_.isCropping(); }

// Compresses the pictures in the background and closes with the result. Setting loading first
// makes the page busy, so a second click or an attempt to leave returns early. On failure the
// editor comes back with its images untouched, and the error is shown.
QCoro::Task<> CropImageWidget::salvar() {
    if (closed_ || ocupada()) co_return;
    QPointer<CropImageWidget> self(this);
    controller_.setLoading(true);
    std::optional<QByteArrayList> prontas;
    std::exception_ptr falha;
    try {
        prontas = co_await CropImageController::comprimirEmSegundoPlano(controller_.paraComprimir());
    } catch (...) {
        falha = std::current_exception();
    }
    if (!self) co_return;
    if (falha) {
        controller_.setLoading(false);
        co_await ErrorDialog::show(this, falha);
        co_return;
    }
    controller_.confirmarAoSair = false;
    close(std::move(prontas));
}

// Asks what to do with the work before leaving. Discarding closes without a result, saving closes
// with the compressed pictures, and dismissing the sheet with neither keeps the page open. The
// leaving_ flag stops a repeated Escape from opening a second sheet.
QCoro::Task<> CropImageWidget::sair() {
    // While busy the page closes or is back to editing by itself: the sheet's save would hand
    // back a picture before its cut, and the page's own close would take the sheet instead.
    if (!controller_.confirmarAoSair || closed_ || leaving_ || ocupada()) co_return;
    leaving_ = true;
    auto saved = std::make_shared<std::optional<QByteArrayList>>();
    FormConfirmationWidget sheet;
    sheet.showSave = true;
    // The sheet saves on a worker: it gets the pictures as they are now, not the page.
    sheet.onSave = [this, saved, imagens = controller_.paraComprimir()] {
        *saved = CropImageController::comprimir(imagens);
        controller_.confirmarAoSair = false;
    };
    QPointer<CropImageWidget> self(this);
    const bool discarded = co_await sheet.show(this);
    if (!self) co_return;
    leaving_ = false;
    if (discarded) {
        controller_.confirmarAoSair = false;
        close(std::nullopt);
    } else if (*saved) {
        close(**saved);
    }
}

void CropImageWidget::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        // Goes through the navigator instead of calling close, so Escape takes the same path as
        // the back button and ends up in sair. The event is accepted to keep the key from also
        // reaching a parent widget.
        Navigator::instance().pop();
        return;
    }
    QWidget::keyPressEvent(event);
}

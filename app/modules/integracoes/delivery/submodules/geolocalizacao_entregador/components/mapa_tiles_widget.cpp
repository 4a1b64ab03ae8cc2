/*
 * Painting drives the whole map: paintEvent works out which tiles the widget covers, draws those
 * already in memory and asks for the rest. Each request takes one of a few places, is fetched and
 * decoded by a worker, and its outcome comes back to the widget, which stores the picture,
 * schedules a retry or marks the tile as given up, then repaints. The view itself (zoom_ and
 * origem_) is set by ajustarVista once both points and a size exist, and every position is
 * computed from that pair. A tile's key moves between pedidos_, tiles_ and falhos_, which is what
 * stops repeated paints from fetching it twice.
 */
#include "app/modules/integracoes/delivery/submodules/geolocalizacao_entregador/components/mapa_tiles_widget.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>
#include <cmath>

#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/time/app_timer.h"
#include "app/shared/utils/logger.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/http/http_client.h"

namespace mapa_tiles_widget {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kMargem = 50;
constexpr int kMarcador = 40;
// How high the driver's marker bounces, in pixels.
constexpr qreal kSalto = 10.0;
constexpr QColor kCorEmpresa(0x00, 0xAC, 0xC1);
constexpr QColor kCorCliente(0xE5, 0x39, 0x35);
constexpr QColor kCorEntregador(0x1B, 0x5E, 0x20);

// The point's place on the whole map at zoom z, in pixels (Web Mercator).
QPointF pixelGlobal(double latitude, double longitude, int z) {
    // The whole map is a square whose side doubles with each zoom: 256 pixels at zoom 0, 2048 at
    // zoom 3.
    const double escala = MapaTilesWidget::kTamanhoTile * std::pow(2.0, z);
    // Without the clamp the projection runs to infinity at the poles; at this latitude y reaches
    // the square's edge.
    const double lat = std::clamp(latitude, -85.05112878, 85.05112878) * kPi / 180.0;
    const double x = (longitude + 180.0) / 360.0 * escala;
    // At latitude 0 the logarithm is 0 and y is half the side; y grows towards the south, so at
    // zoom 3 latitude 0 and longitude 0 give (1024, 1024).
    const double y = (1.0 - std::log(std::tan(lat) + 1.0 / std::cos(lat)) / kPi) / 2.0 * escala;
    return {x, y};
}

// buscar splits this key on the slash to get the numbers back, so the order and the separator must
// change in both places.
QString chaveDe(int z, int x, int y) { return QStringLiteral("%1/%2/%3").arg(z).arg(x).arg(y); }

// The tile's picture; one that says it is larger than twice a tile is refused before it is
// decoded (a small file can unpack into hundreds of megabytes).
QImage imagemDoTile(QByteArray bytes) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader leitor(&buffer);
    // The size is asked of the reader before read() decodes the picture. Bytes that are no known
    // image give an invalid size and are refused too; 512 pixels a side still pass, 513 do not.
    const QSize tamanho = leitor.size();
    if (!tamanho.isValid() || tamanho.width() > 2 * MapaTilesWidget::kTamanhoTile ||
        tamanho.height() > 2 * MapaTilesWidget::kTamanhoTile)
        throw AppException(QStringLiteral("tile de tamanho inesperado"));
    QImage imagem = leitor.read();
    if (imagem.isNull()) throw AppException(QStringLiteral("imagem inválida"));
    return imagem;
}

}  // namespace
}  // namespace mapa_tiles_widget

// An empty carregador falls back to carregarPorHttp. The bounce is only configured here; setPontos
// starts it once there is a driver.
MapaTilesWidget::MapaTilesWidget(QString modeloUrl, Carregador carregador, QWidget* parent)
    : QWidget(parent),
      modeloUrl_(std::move(modeloUrl)),
      carregador_(carregador ? std::move(carregador) : carregarPorHttp),
      iconeAtencao_(AppIcons::warningOutline(32, QColor(0xB0, 0x70, 0x00))),
      iconeEmpresa_(AppIcons::shoppingBag(22, mapa_tiles_widget::kCorEmpresa)),
      iconeCliente_(AppIcons::mapPin(22, mapa_tiles_widget::kCorCliente)),
      iconeEntregador_(AppIcons::scooter(22, mapa_tiles_widget::kCorEntregador)) {
    setObjectName(QStringLiteral("Mapa"));
    setMinimumSize(200, 200);
    // One loop lasts a second: 0 at the start, 10 pixels up at 500 ms, 0 again at the end. Start
    // and end are equal, so the endless loop shows no jump.
    salto_.setStartValue(0.0);
    salto_.setKeyValueAt(0.5, mapa_tiles_widget::kSalto);
    salto_.setEndValue(0.0);
    salto_.setDuration(1000);
    salto_.setLoopCount(-1);
    // Only the bouncing marker changes at each frame: its column, from the top of its highest
    // bounce down to its tip, is painted again, not the whole map.
    connect(&salto_, &QVariantAnimation::valueChanged, this, [this] {
        namespace m = mapa_tiles_widget;
        if (!entregador_) return;
        const QPoint ponta = posicaoDe(*entregador_).toPoint();
        // The circle's radius is 16 plus its outline, so 24 on each side covers it. Its top lies
        // about 40 pixels over the tip, 50 at full bounce, and the rectangle reaches 58. A larger
        // marker or bounce needs this rectangle to grow with it, or traces of old frames stay on
        // screen.
        const int meia = m::kMarcador / 2 + 4;
        update(QRect(QPoint(ponta.x() - meia, ponta.y() - m::kMarcador - int(m::kSalto) - 8),
                     QPoint(ponta.x() + meia, ponta.y() + 4)));
    });
}

// The flag is shared with the workers, so it outlives the widget and they can still read it after
// this.
MapaTilesWidget::~MapaTilesWidget() { encerrado_->store(true); }

// Uses no member of the widget, since it runs on a worker. Any status but 200 becomes an
// exception, which sends the tile down the retry path.
QByteArray MapaTilesWidget::carregarPorHttp(const QString& url) {
    HttpRequest pedido;
    pedido.url = url;
    pedido.timeoutMs = 15000;
    pedido.maxBodyBytes = 2 * 1024 * 1024;
    pedido.headers = {{"User-Agent", QByteArrayLiteral("Oskel/" OSKEL_APP_VERSION)}};
    const HttpResponse resposta = HttpClient::send(pedido);
    if (resposta.status != 200) throw AppException(QStringLiteral("HTTP %1").arg(resposta.status));
    return resposta.body;
}

// Called again for each new driver position. After the first fit only the markers move; zoom and
// origin stay, so the driver counts in the fit only if already known then.
void MapaTilesWidget::setPontos(Ponto empresa, Ponto cliente, std::optional<Ponto> entregador) {
    empresa_ = empresa;
    cliente_ = cliente;
    entregador_ = entregador;
    temPontos_ = true;
    if (entregador_ && salto_.state() != QAbstractAnimation::Running) salto_.start();
    if (!entregador_) salto_.stop();
    // resizeEvent covers the other order, when the points arrive before the widget has a width.
    if (!vistaAjustada_ && width() > 0) ajustarVista();
    update();
}

void MapaTilesWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (temPontos_ && !vistaAjustada_) ajustarVista();
}

// Tries the closest zoom first and steps out until the box fits, each step halving the box. Two
// points 0.01 degrees of longitude apart on one latitude are about 3728 pixels apart at zoom 19,
// 932 at 17 and 466 at 16, so a widget 800 pixels wide, with 700 usable, takes zoom 16.
void MapaTilesWidget::ajustarVista() {
    namespace m = mapa_tiles_widget;
    QList<Ponto> pontos{empresa_, cliente_};
    if (entregador_) pontos << *entregador_;
    const double largura = std::max(1, width() - 2 * m::kMargem);
    const double altura = std::max(1, height() - 2 * m::kMargem);
    for (zoom_ = kZoomMaximo; zoom_ > 0; --zoom_) {
        QRectF caixa;
        for (const Ponto& p : pontos) {
            const QPointF px = m::pixelGlobal(p.latitude, p.longitude, zoom_);
            // The tiny size matters: united() ignores a null rectangle, so a bare point of zero
            // size would drop out of the box.
            caixa = caixa.isNull() ? QRectF(px, QSizeF(0.001, 0.001)) : caixa.united(QRectF(px, QSizeF(0.001, 0.001)));
        }
        if (caixa.width() <= largura && caixa.height() <= altura) {
            // Puts the middle of the box in the middle of the widget: a centre at (1000, 800) in a
            // widget of 400 by 300 gives the origin (800, 650).
            origem_ = caixa.center() - QPointF(width() / 2.0, height() / 2.0);
            break;
        }
    }
    vistaAjustada_ = true;
}

QPointF MapaTilesWidget::posicaoDe(Ponto ponto) const {
    return mapa_tiles_widget::pixelGlobal(ponto.latitude, ponto.longitude, zoom_) - origem_;
}

QSet<QString> MapaTilesWidget::tilesCarregados() const {
    QSet<QString> chaves;
    for (auto it = tiles_.begin(); it != tiles_.end(); ++it) chaves.insert(it.key());
    return chaves;
}

// Works on a copy, as replace() changes the string in place. A tile keeps the same subdomain each
// time: x 3 and y 2 give 5 % 3 = 2, which is "c". The index can't be negative because paintEvent
// hands out only wrapped columns and rows from 0 up.
QString MapaTilesWidget::urlDe(int z, int x, int y) const {
    static const QStringList subdominios{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    return QString(modeloUrl_)
        .replace(QStringLiteral("{s}"), subdominios[(x + y) % 3])
        .replace(QStringLiteral("{z}"), QString::number(z))
        .replace(QStringLiteral("{x}"), QString::number(x))
        .replace(QStringLiteral("{y}"), QString::number(y));
}

// Runs at each paint for each visible tile without a picture, so it must do nothing for a key
// already known. The key stays in pedidos_ through queueing and retries, until it is drawn or
// given up.
void MapaTilesWidget::pedir(int z, int x, int y) {
    const QString chave = mapa_tiles_widget::chaveDe(z, x, y);
    if (tiles_.contains(chave) || pedidos_.contains(chave) || falhos_.contains(chave)) return;
    pedidos_.insert(chave);
    buscar(chave);
}

void MapaTilesWidget::buscar(const QString& chave) {
    // With all places taken the key waits in arrival order; liberarVaga passes it here again.
    // Retries go through the same gate.
    if (buscando_ >= kPedidosSimultaneos) {
        aguardando_.append(chave);
        return;
    }
    ++buscando_;
    const QStringList partes = chave.split(u'/');
    const QString url = urlDe(partes[0].toInt(), partes[1].toInt(), partes[2].toInt());
    auto imagem = std::make_shared<QImage>();
    // The worker's function captures copies and never the widget, which may be destroyed while the
    // fetch runs. The picture travels in a shared holder, written by the worker and read in the
    // second function, which changes the widget's unguarded state and so belongs on its thread.
    OffUiThread::run(
        this,
        [imagem, url, carregador = carregador_, encerrado = encerrado_] {
            const HttpClient::CancellationScope escopo(*encerrado);
            *imagem = mapa_tiles_widget::imagemDoTile(carregador(url));
        },
        [this, chave, imagem](std::exception_ptr falha) {
            // The place is given back before the outcome is looked at, so a failed tile doesn't
            // hold one while it waits for its retry.
            liberarVaga();
            if (!falha) {
                pedidos_.remove(chave);
                tiles_.insert(chave, *imagem);
                update();
                return;
            }
            QString texto;
            try {
                std::rethrow_exception(falha);
            } catch (const std::exception& e) {
                texto = AppException::logTextOf(e);
            }
            falhou(chave, texto);
        });
}

// A fetch ended: its place goes to the tile waiting longest.
void MapaTilesWidget::liberarVaga() {
    // The count must drop first, or buscar would still see all places taken and put the tile back
    // at the end of the queue.
    --buscando_;
    if (!aguardando_.isEmpty()) buscar(aguardando_.takeFirst());
}

void MapaTilesWidget::falhou(const QString& chave, const QString& falha) {
    // A key not seen before starts at 0. Failures 1, 2 and 3 schedule another fetch and the fourth
    // gives up, so a tile is fetched four times at most.
    const int tentativa = ++tentativas_[chave];
    if (tentativa <= kTentativas) {
        Logger::saveLogFile(QStringLiteral("Erro tile %1 (tentativa %2) → %3").arg(chave).arg(tentativa).arg(falha));
        AppTimer::singleShot(kEsperaNovaTentativaMs, this, [this, chave] { buscar(chave); });
        return;
    }
    Logger::saveLogFile(QStringLiteral("Tile %1 falhou após %2 tentativas").arg(chave).arg(kTentativas));
    pedidos_.remove(chave);
    // From here pedir ignores the tile, and paintEvent draws the attention mark in its place.
    falhos_.insert(chave);
    update();
}

void MapaTilesWidget::paintEvent(QPaintEvent*) {
    namespace m = mapa_tiles_widget;
    QPainter p(this);
    p.fillRect(rect(), QColor(0xF2, 0xEF, 0xE9));
    if (!temPontos_) return;
    const int limite = 1 << zoom_;
    // floor is needed for a negative origin: -100 / 256 is -0.39, which a plain cast turns into 0,
    // leaving the leftmost strip without a tile; floor gives -1.
    const int x0 = static_cast<int>(std::floor(origem_.x() / kTamanhoTile));
    const int y0 = static_cast<int>(std::floor(origem_.y() / kTamanhoTile));
    const int x1 = static_cast<int>(std::floor((origem_.x() + width()) / kTamanhoTile));
    const int y1 = static_cast<int>(std::floor((origem_.y() + height()) / kTamanhoTile));
    // Rows are cut at the map's top and bottom edges, as nothing lies beyond them, while columns
    // go on and wrap around the world.
    for (int ty = std::max(0, y0); ty <= std::min(limite - 1, y1); ++ty) {
        for (int tx = x0; tx <= x1; ++tx) {
            // The remainder of a negative number is negative in C++, hence the second step. At
            // zoom 3, with 8 columns, column -1 becomes 7 and column 9 becomes 1.
            const int x = ((tx % limite) + limite) % limite;
            const QString chave = m::chaveDe(zoom_, x, ty);
            // Placed by the unwrapped column tx; with x a wrapped tile would land on the other
            // side of the map.
            const QPointF canto = QPointF(tx * kTamanhoTile, ty * kTamanhoTile) - origem_;
            if (const auto it = tiles_.constFind(chave); it != tiles_.constEnd()) {
                // The target is always one tile's size, so a picture of 512 pixels is scaled down
                // into it.
                p.drawImage(QRectF(canto, QSizeF(kTamanhoTile, kTamanhoTile)), *it);
            } else if (falhos_.contains(chave)) {
                p.drawPixmap(canto + QPointF(kTamanhoTile / 2.0 - 16, kTamanhoTile / 2.0 - 16), iconeAtencao_);
            } else {
                pedir(zoom_, x, ty);
            }
        }
    }
    p.setRenderHint(QPainter::Antialiasing);
    desenharMarcador(p, empresa_, m::kCorEmpresa, iconeEmpresa_, 0);
    desenharMarcador(p, cliente_, m::kCorCliente, iconeCliente_, 0);
    if (entregador_) desenharMarcador(p, *entregador_, m::kCorEntregador, iconeEntregador_, salto_.currentValue().toReal());
    const QString atribuicao = QStringLiteral("OpenStreetMap contributors © CARTO");
    QFont fonte = font();
    fonte.setPointSizeF(8);
    p.setFont(fonte);
    const QRect caixa = p.fontMetrics().boundingRect(atribuicao).adjusted(-4, -2, 4, 2);
    // Only the size of the measured box is used, since its position is relative to the text's
    // baseline.
    const QRect lugar(rect().bottomRight() - QPoint(caixa.width(), caixa.height()), caixa.size());
    p.fillRect(lugar, QColor(255, 255, 255, 200));
    // The markers leave their own pen on the painter, and the text would otherwise take the last
    // one's colour.
    p.setPen(Qt::black);
    p.drawText(lugar, Qt::AlignCenter, atribuicao);
}

void MapaTilesWidget::desenharMarcador(QPainter& p, Ponto ponto, const QColor& cor, const QPixmap& icone,
                                       qreal elevacao) const {
    namespace m = mapa_tiles_widget;
    // Drawn above its point: the pointer's tip on the point, the circle over it.
    const QPointF ponta = posicaoDe(ponto) - QPointF(0, elevacao);
    // With a marker of 40 the radius is 16 and the centre lies 22 above the tip; the pointer's
    // base is 14 below the centre, inside the circle, which is painted afterwards and hides it.
    const qreal raio = m::kMarcador / 2.0 - 4;
    const QPointF centro = ponta - QPointF(0, m::kMarcador / 2.0 + 2);
    QPainterPath ponteiro;
    ponteiro.moveTo(ponta);
    ponteiro.lineTo(centro + QPointF(-7, raio - 2));
    ponteiro.lineTo(centro + QPointF(7, raio - 2));
    ponteiro.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(cor);
    p.drawPath(ponteiro);
    p.setPen(QPen(cor, 2.5));
    p.setBrush(Qt::white);
    p.drawEllipse(centro, raio, raio);
    // A pixmap's width is in device pixels, while the painter works in logical ones: 44 pixels at
    // a ratio of 2 shift the icon by 11.
    p.drawPixmap(centro - QPointF(icone.width() / 2.0, icone.height() / 2.0) / icone.devicePixelRatio(), icone);
}

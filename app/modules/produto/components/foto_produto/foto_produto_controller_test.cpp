#include <gtest/gtest.h>

#include <QSemaphore>
#include <QThreadPool>

#include "app/modules/produto/components/foto_produto/foto_produto_controller.h"
#include "pkg_utils/utils/worker_pool.h"
#include "testing/png_bytes.h"
#include "testing/screen_testing.h"

namespace foto_produto_controller_test {

// A photo in hand (the one a product lookup brought) shows while every worker is taken by
// work that waits (network calls, a step waiting on the screen): its decode never queues
// behind them, which on a shop's machine kept the summary's picture blank for seconds.
TEST(FotoProdutoControllerTest, APhotoInHandShowsWhileEveryWorkerWaits) {
    QSemaphore liberar;
    QSemaphore ocupados;
    const int todos = workerPool()->maxThreadCount();
    for (int i = 0; i < todos; ++i)
        workerPool()->start([&] {
            ocupados.release();
            liberar.acquire();
        });
    ocupados.acquire(todos);

    FotoProdutoController foto(nullptr, QSize(160, 160));
    foto.setFoto(plainPngBytes(QSize(800, 600), Qt::darkYellow));
    const bool mostrada = ScreenTest::waitFor([&] { return !foto.foto().isNull(); });
    liberar.release(todos);
    workerPool()->waitForDone();
    ASSERT_TRUE(mostrada);
    EXPECT_EQ(foto.foto().size(), QSize(160, 120)) << "fitted inside the thumbnail, never cropped";
}

}  // namespace foto_produto_controller_test

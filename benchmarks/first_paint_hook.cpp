// Loaded with LD_PRELOAD into the tutor or into a bare window, for measuring
// start-up: ends the process as soon as the first paint of a window has been
// flushed, when the flush returns. Nothing of it is in the tutor itself.
//
// With ONDIVAR_BENCH_PHASES=FILE it also appends to FILE where the time went:
// one line "phase nanoseconds" per step, in CLOCK_MONOTONIC time, so that the
// driver can subtract the moment it started the process, and one line
// "in:FUNCTION nanoseconds calls" per font function below that was called.
#include <QBackingStore>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include <dlfcn.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <fontconfig/fcfreetype.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <type_traits>
#include <vector>

namespace {

long long now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

struct Mark {
    const char* phase;
    long long at;
};
std::vector<Mark>& marks() {
    static std::vector<Mark> list;
    return list;
}
void mark(const char* phase) { marks().push_back({phase, now()}); }

// Time spent inside the font functions below, which the tutor and Qt call
// on their way to the first paint, by function.
struct Spent {
    const char* what;
    long long total = 0;
    int calls = 0;
    bool listed = false;
};
std::vector<Spent*>& spentList() {
    static std::vector<Spent*> list;
    return list;
}

void report() {
    const char* file = std::getenv("ONDIVAR_BENCH_PHASES");
    if (file == nullptr) return;
    if (FILE* out = std::fopen(file, "a")) {
        for (const Mark& m : marks()) std::fprintf(out, "%s %lld\n", m.phase, m.at);
        for (const Spent* spent : spentList()) {
            if (spent->calls > 0) std::fprintf(out, "in:%s %lld %d\n", spent->what, spent->total, spent->calls);
        }
        std::fclose(out);
    }
}

// Whether a window has had its first paint event: the flush that follows is
// that paint's (Qt paints a window, then flushes it).
bool painted = false;

class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (!receiver->isWidgetType() || !static_cast<QWidget*>(receiver)->isWindow()) return false;
        if (event->type() == QEvent::Show && !shown_) {
            shown_ = true;
            mark("window-shown");
        } else if (event->type() == QEvent::Paint && !painted) {
            painted = true;
            mark("paint-begins");
        }
        return false;
    }

private:
    bool shown_ = false;
};

void watch() {
    mark("application");
    QCoreApplication::instance()->installEventFilter(new FirstPaint);
}

__attribute__((constructor)) void loaded() { mark("libraries-loaded"); }

// Times each call of a function of a shared library on its way through:
// the wrapper below takes the function's name, calls the real one.
template <class R, class... A>
R timed(Spent& spent, const char* symbol, A... args) {
    using Real = R (*)(A...);
    static const auto real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, symbol));
    if (!spent.listed) {
        spent.listed = true;
        spentList().push_back(&spent);
    }
    const long long start = now();
    if constexpr (std::is_void_v<R>) {
        real(args...);
        spent.total += now() - start;
        ++spent.calls;
    } else {
        R result = real(args...);
        spent.total += now() - start;
        ++spent.calls;
        return result;
    }
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(watch)

// The widgets flush what they have painted to the window through this; once
// the first paint has been flushed, the process ends at once.
void QBackingStore::flush(const QRegion& region, QWindow* window, const QPoint& offset) {
    using Real = void (*)(QBackingStore*, const QRegion&, QWindow*, const QPoint&);
    static const auto real =
        reinterpret_cast<Real>(dlsym(RTLD_NEXT, "_ZN13QBackingStore5flushERK7QRegionP7QWindowRK6QPoint"));
    real(this, region, window, offset);
    if (!painted) return;
    mark("flushed");
    report();
    std::fflush(nullptr);
    _exit(0);
}

#define TIMED(R, name, symbol, params, ...)               \
    extern "C" R timed_##name params __asm__(symbol);     \
    extern "C" R timed_##name params {                    \
        static Spent spent{symbol};                       \
        return timed<R>(spent, symbol, ##__VA_ARGS__);    \
    }

// fontconfig: its set-up (the first FcInit or FcConfigGetFonts reads the
// configuration and the fonts it names), listing every font for Qt's
// database, and matching.
TIMED(FcBool, FcInit, "FcInit", ())
TIMED(FcFontSet*, FcConfigGetFonts, "FcConfigGetFonts", (FcConfig * c, FcSetName set), c, set)
TIMED(FcFontSet*, FcFontList, "FcFontList", (FcConfig * c, FcPattern* p, FcObjectSet* o), c, p, o)
TIMED(FcFontSet*, FcFontSort, "FcFontSort", (FcConfig * c, FcPattern* p, FcBool t, FcCharSet** cs, FcResult* r), c, p,
      t, cs, r)
TIMED(FcPattern*, FcFontMatch, "FcFontMatch", (FcConfig * c, FcPattern* p, FcResult* r), c, p, r)
TIMED(FcBool, FcConfigSubstitute, "FcConfigSubstitute", (FcConfig * c, FcPattern* p, FcMatchKind k), c, p, k)
TIMED(FcPattern*, FcFreeTypeQueryFace, "FcFreeTypeQueryFace",
      (const FT_Face f, const FcChar8* file, unsigned int id, FcBlanks* b), f, file, id, b)
// FreeType: opening faces.
TIMED(FT_Error, FT_New_Face, "FT_New_Face", (FT_Library l, const char* path, FT_Long i, FT_Face* f), l, path, i, f)
TIMED(FT_Error, FT_New_Memory_Face, "FT_New_Memory_Face",
      (FT_Library l, const FT_Byte* d, FT_Long n, FT_Long i, FT_Face* f), l, d, n, i, f)
TIMED(FT_Error, FT_Load_Glyph, "FT_Load_Glyph", (FT_Face f, FT_UInt g, FT_Int32 flags), f, g, flags)
// Qt: adding a font file.
TIMED(int, addApplicationFont, "_ZN13QFontDatabase18addApplicationFontERK7QString", (const QString& file), file)

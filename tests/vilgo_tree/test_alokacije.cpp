// The generator and the drawing primitives allocate nothing per segment or
// per leaf: a frame of a big tree makes as many C++ allocations as a frame
// of a small one. (The GL driver's own memory is not counted.)
#include "crs.h"
#include "support/gltest.h"

#include "vilgo/vilgo.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> stAlokacij{0};
}

// The whole ordinary family, so that every new and delete pairs with its own.
void* operator new(std::size_t n)
{
    ++stAlokacij;
    if (void* p = std::malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept
{
    ++stAlokacij;
    return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

class Alokacije : public GlTest
{
protected:
    // Allocations during one frame of a tree of n strands (after a first
    // frame, so that every buffer has reached its size).
    long okvir(int n, bool izvoz, bool veter)
    {
        vilgo::Vilgo v;
        v.createKvadraticnePloskve();
        v.pdPrepared.stVsehZil = n;
        v.pogled.animateWindSway = veter;
        const std::string ime = mapa.filePath("a.crs").toStdString();
        for (int i = 0; i < 2; ++i) {
            if (izvoz)
                v.markSerializingToFile(ime);
            glLoadIdentity();
            const long prej = stAlokacij;
            v.upodobiPrikaz();
            if (i == 1)
                return stAlokacij - prej;
        }
        return -1;
    }
    QTemporaryDir mapa;
};

} // namespace

TEST_F(Alokacije, FrameAllocatesTheSameForAnyTreeSize)
{
    ASSERT_TRUE(mapa.isValid());
    for (bool izvoz : {false, true})
        for (bool veter : {false, true}) {
            const long majhno = okvir(10, izvoz, veter);
            const long veliko = okvir(2000, izvoz, veter);
            EXPECT_EQ(majhno, veliko) << "export " << izvoz << ", wind " << veter;
            if (!izvoz) {
                EXPECT_EQ(veliko, 0) << "wind " << veter;
            }
        }
}

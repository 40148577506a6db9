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
std::atomic<long> allocationCount{0};
}

// The whole ordinary family, so that every new and delete pairs with its own.
void* operator new(std::size_t n)
{
    ++allocationCount;
    if (void* p = std::malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept
{
    ++allocationCount;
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

class AllocationTest : public GlTest
{
protected:
    // Allocations during one frame of a tree of n strands (after a first
    // frame, so that every buffer has reached its size).
    long frame(int n, bool exporting, bool wind)
    {
        vilgo::Vilgo v;
        v.createKvadraticnePloskve();
        v.pdPrepared.stVsehZil = n;
        v.pogled.animateWindSway = wind;
        const std::string name = folder.filePath("a.crs").toStdString();
        for (int i = 0; i < 2; ++i) {
            if (exporting)
                v.markSerializingToFile(name);
            glLoadIdentity();
            const long before = allocationCount;
            v.upodobiPrikaz();
            if (i == 1)
                return allocationCount - before;
        }
        return -1;
    }
    QTemporaryDir folder;
};

} // namespace

TEST_F(AllocationTest, FrameAllocatesTheSameForAnyTreeSize)
{
    ASSERT_TRUE(folder.isValid());
    for (bool exporting : {false, true})
        for (bool wind : {false, true}) {
            const long small = frame(10, exporting, wind);
            const long many = frame(2000, exporting, wind);
            EXPECT_EQ(small, many) << "export " << exporting << ", wind " << wind;
            if (!exporting) {
                EXPECT_EQ(many, 0) << "wind " << wind;
            }
        }
}

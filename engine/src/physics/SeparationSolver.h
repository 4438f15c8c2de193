#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "ShapeContact.h"
#include "StepBody.h"
#include "StepPair.h"
#include "StepShape.h"

namespace Vosk::Engine {

// Moves dynamic bodies out of solid colliders and out of each other: the
// physics' separation of bodies that overlap. It is not the game's wall push;
// how hard a crowd pushes the wall is the battle's business (the pushing
// cluster), decided from where the separation leaves the bodies.
//
// A few rounds of relaxation share each overlap between the two bodies and
// push bodies fully out of solids. Relaxation alone lets a long queue sink
// into the wall, because one round carries a push only one body further. So
// the bodies that pressed on a solid then become supports, and walking
// outwards from them, a body that was moving towards a support (the support
// lies ahead of it) rests on it and becomes a support itself. In a few
// ordered passes each body steps fully out of the supports it rests on,
// shares overlaps with the bodies beside it and steps out of the solids. The
// wall and the other solids therefore always win, and a queue of any length
// ends up one diameter apart.
class SeparationSolver {
public:
    // `candidates` are the step's pairs of shapes that may meet; the solver
    // keeps those of two solid shapes with a dynamic body among them.
    void Solve(std::vector<StepShape>& shapes, std::vector<StepBody>& bodies, const std::vector<StepPair>& candidates,
               int iterations);
    // Room for `bodies` bodies in `pairs` pairs, so steps with as many never allocate.
    void Reserve(std::size_t bodies, std::size_t pairs);

private:
    // Per body, its pairs, shapes and the like (compressed rows).
    template <class Item>
    struct Rows {
        std::vector<std::uint32_t> start;
        std::vector<Item> items;
        std::vector<std::uint32_t> cursor;
        void Reserve(std::size_t owners, std::size_t entries) {
            start.reserve(owners + 1);
            items.reserve(entries);
            cursor.reserve(owners);
        }
    };
    // What the passes read and move of a body, in one cache line: most
    // bodies of a crowd are one sphere, whose centre is kept here rather than
    // with the shapes, so meeting a neighbour touches one line per body.
    // The spheres' passes meet each row of four floats at once (the fourth
    // float rides along unchanged), so none of them may hold anything but a
    // plain number.
    struct alignas(64) Body {
        glm::vec3 center;
        float radius;
        glm::vec3 position;
        float unused;
        glm::vec3 freeAxes;
        // 1 when the body is one sphere (its centre is the one above), else 0.
        float soleSphere;
        // The direction it presses in (zero if unknown), and how many supports
        // lie between it and the solid holding it.
        glm::vec3 ahead;
        int level;
    };
    // What the passes read of a shape, packed so a crowd's shapes stay in the
    // cache: the step's records are large and in registration order. The
    // centre of a body's sole sphere lives in the body's record instead.
    struct Packed {
        glm::vec3 center;
        float radius;
        std::uint32_t body;
        bool sphere;
        bool trigger;
        bool dynamic;
        bool sole;
    };
    // Two dynamic bodies' shapes that may meet. The relaxation streams these
    // every round, so a pair of sole spheres keeps only its bodies (their
    // records hold the spheres) and any other pair only its shapes.
    struct BodyPair {
        std::uint32_t a;
        std::uint32_t b;
        // Both shapes are their bodies' sole spheres: `a` and `b` are bodies.
        bool spheres;
        // Whether two sole spheres overlapped in the relaxation's first round.
        bool met = true;
    };
    // One body's side of a body pair, kept in the body's row.
    struct Side {
        std::uint32_t otherBody;
        // The shapes, unless both are sole spheres (then NO_SHAPE).
        int own;
        int other;
        bool isA;
        // Both shapes are their bodies' sole spheres.
        bool spheres;
    };
    // What a placed body does about one of its pairs in the ordered passes:
    // step out of a support it rests on, share the overlap, or step out of a
    // solid. The passes walk these in order, body after body.
    enum class Kind : char { SHARE, STEP_OUT, SOLID, SHARE_SPHERES, STEP_OUT_SPHERES, SOLID_SPHERE };
    // The passes stream the moves three times, so a move keeps only what its
    // kind meets: the two bodies for spheres, the body and the solid's shape
    // for a sphere in a solid, else the two shapes.
    struct Move {
        std::uint32_t own;
        std::uint32_t other;
        Kind kind;
    };

    // A share the support walk could not tell yet: where it would go among
    // the moves, the placed body and its side, and whether it is taken.
    struct Undecided {
        std::uint32_t move;
        std::uint32_t body;
        std::uint32_t side;
        bool taken;
    };

    void Pack();
    void Unpack();
    void SelectPairs(const std::vector<StepPair>& candidates);
    bool CanMoveBodyOutOf(const StepPair& solid) const;
    void BuildAllRows();
    template <class Item, class BodiesOf>
    void BuildRows(std::size_t count, BodiesOf&& bodiesOf, Rows<Item>& rows);
    void ScheduleRelaxation();
    void Relax(int iterations);
    void GroupByMeeting();
    void OrderBySupport();
    void DecideMoves();
    void Place();

    std::uint32_t BodyIndex(int shape) const { return _packed[static_cast<std::size_t>(shape)].body; }
    const glm::vec3& Center(int shape) const {
        const Packed& p = _packed[static_cast<std::size_t>(shape)];
        return p.sole ? _body[p.body].center : p.center;
    }
    const ColliderShape& Box(int shape) const { return (*_shapes)[static_cast<std::size_t>(shape)].shape; }
    ShapeContact Contact(int a, int b) const {
        const Packed& pa = _packed[static_cast<std::size_t>(a)];
        const Packed& pb = _packed[static_cast<std::size_t>(b)];
        if (pa.sphere && pb.sphere) return ShapeContact::Spheres(Center(a), pa.radius, Center(b), pb.radius);
        return WithBox(a, b);
    }
    ShapeContact WithBox(int a, int b) const;
    // Whether two spheres overlap, and how. Most pairs of a crowd are spheres;
    // two that do not touch need no square root.
    static bool SpheresOverlap(const glm::vec3& centerA, float radiusA, const glm::vec3& centerB, float radiusB,
                               ShapeContact& contact) {
        const glm::vec3 d = centerB - centerA;
        const float reach = radiusA + radiusB;
        if (glm::dot(d, d) >= reach * reach) return false;
        contact = ShapeContact::Spheres(centerA, radiusA, centerB, radiusB);
        return contact.separation < 0.0f;
    }
    // Whether two shapes overlap, and how.
    bool Overlap(int a, int b, ShapeContact& contact) const {
        const Packed& pa = _packed[static_cast<std::size_t>(a)];
        const Packed& pb = _packed[static_cast<std::size_t>(b)];
        if (pa.sphere && pb.sphere) return SpheresOverlap(Center(a), pa.radius, Center(b), pb.radius, contact);
        contact = WithBox(a, b);
        return contact.separation < 0.0f;
    }
    // Whether `front` lies within the cone ahead of `own` along `ahead`.
    // Anything behind is outside whatever its distance, which spares most
    // neighbours the square root.
    static bool LiesAhead(const glm::vec3& front, const glm::vec3& own, const glm::vec3& ahead) {
        const glm::vec3 d = front - own;
        const float along = glm::dot(d, ahead);
        if (along < 0.0f) return false;
        return along >= CONE_COSINE * glm::length(d);
    }
    // A sphere body's rows kept in registers while a run of its moves meets
    // it: the moves come body by body, and a body stepping out of its
    // supports one after another would otherwise wait on each step's round
    // trip through memory before the next.
    struct Held {
        // The record's first three rows as they are: centre and radius,
        // position and the unused float, free axes and the sole-sphere flag.
        float __attribute__((vector_size(16))) center;
        float __attribute__((vector_size(16))) position;
        float __attribute__((vector_size(16))) freeAxes;
    };
    Held Hold(std::uint32_t body) const;
    void Release(std::uint32_t body, const Held& held);
    void MoveBody(std::uint32_t body, const glm::vec3& delta);
    // Moves the first shape's body fully out of the second shape; returns the move.
    glm::vec3 PushOut(int shape, int from);
    void SplitApart(int a, int b);
    // The same for bodies of one sphere each, met through their records alone.
    glm::vec3 PushSphereOutOf(std::uint32_t body, int from);
    // Moves a solid pair's body out of the solid, by its sphere's record when it has one.
    glm::vec3 PushOutOfSolid(const StepPair& solid);
    void SplitSpheres(Held& a, std::uint32_t b);
    void StepOutOfSphere(Held& body, std::uint32_t from);
    // The relaxation's pairs are met one by one: holding their first body
    // costs more in runs it mispredicts the end of than it spares. Returns
    // whether the two overlapped.
    bool SplitSpheres(std::uint32_t a, std::uint32_t b);

    // A body rests on a support when the support lies within 60 degrees of
    // the way it presses; bodies further aside stand beside it.
    static constexpr float CONE_COSINE = 0.5f;
    static constexpr int NO_SHAPE = -1;

    std::vector<StepShape>* _shapes = nullptr;
    std::vector<StepBody>* _bodies = nullptr;
    std::vector<Packed> _packed;
    std::vector<Body> _body;
    std::vector<BodyPair> _bodyPairs;
    // The body pairs in the relaxation's waves, and what laying them out takes.
    std::vector<BodyPair> _relaxOrder;
    std::vector<BodyPair> _apart;
    // Whether the relaxation goes in waves, as the last step's first round judged.
    bool _relaxInWaves = true;
    std::vector<std::uint32_t> _pairWave;
    std::vector<std::uint32_t> _lastWave;
    std::vector<std::uint32_t> _waveStart;
    std::vector<StepPair> _solidPairs;
    Rows<std::uint32_t> _bodyShapes;
    Rows<Side> _bodyPairRows;
    Rows<StepPair> _solidPairRows;
    // Per body, its pushes out of solids in the relaxation.
    std::vector<glm::vec3> _pushedBySolids;
    std::vector<std::uint32_t> _order;
    std::vector<Move> _moves;
    std::size_t _moveCount = 0;
    std::vector<Undecided> _undecided;
    std::size_t _undecidedCount = 0;
};

}  // namespace Vosk::Engine

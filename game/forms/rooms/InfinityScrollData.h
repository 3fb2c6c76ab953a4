#pragma once

namespace Engine {
class Fields;
}

namespace KF::Main {

/// A ring of equally wide slots, and the place on it that stands in the middle of the view.
class InfinityScrollData {
public:
    float Length() const { return CellSize * static_cast<float>(CellCount); }
    float Position() const { return m_Position; }
    /// Wraps the value into [0, Length).
    void SetPosition(float position) { m_Position = Repeat(position); }

    /// The slot nearest to a position; 0 on an empty ring.
    int PosCell(float pos) const;
    int CenterCell() const { return PosCell(m_Position); }
    /// How far right of the middle a slot stands, by the shorter way round.
    float CellOffset(int index) const;

    void ListFields(Engine::Fields& fields);

    float VisibleLength = 0;
    float CellSize = 0;
    int CellCount = 0;

private:
    float Repeat(float position) const;

    float m_Position = 0;
};

}  // namespace KF::Main
